#pragma once
// Joint angles of a figure in one animation frame. Limb angles: 0 points down,
// +pi/2 points forward (-x, the way characters face), pi points up.

namespace artgen {

struct Pose {
  double bob = 0;        // extra lift of the upper body, pixels (negative crouches)
  double lean = 0;       // forward tilt of the upper body about the hips, radians
  double headTilt = 0;   // forward nod of the head, radians
  double nearHip = 0, nearKnee = 0;  // thigh angle, knee bend (shin turns back)
  double farHip = 0, farKnee = 0;
  double nearShoulder = 0, nearElbow = 0;  // upper arm angle, elbow bend (forearm turns forward)
  double farShoulder = 0, farElbow = 0;
  double weapon = 1.57;  // absolute angle of the carried weapon
  double fall = 0;       // backwards rotation of the whole body about the feet, radians
  double mouth = 0;      // 0 closed .. 1 wide open
  bool dead = false;     // crossed-out eyes
  bool swimming = false; // everything below the water line, at the chest, is hidden
  double ripple = 0;     // phase of the ripples on the water line
};

}  // namespace artgen
