#pragma once
// A humanoid figure (zombie or pirate) in one pose, facing -x, feet at the origin.
#include "tools/artgen/Canvas.h"
#include "tools/artgen/FigureStyle.h"
#include "tools/artgen/Pose.h"

namespace artgen {

class Figure {
 public:
  Figure(const Canvas& canvas, const FigureStyle& style, const Pose& pose);
  void draw() const;

 private:
  struct Proportions {
    double thigh, shin, legR, armSeg, armR, torsoH, torsoW, headR;
  };
  static Proportions proportionsOf(Build build);

  void drawLeg(bool near, Point hip) const;
  void drawFoot(Point ankle, bool near) const;
  void drawArm(bool near, Point shoulder) const;
  void drawHand(Point hand, const Paint& skin) const;
  void drawCoatTails() const;
  void drawTorso() const;
  void drawTorsoDetails(double top, double bottom) const;
  void drawCostumeExtras(double top) const;
  void drawWater(double y) const;

  // Head, face and headwear (FigureHead.cpp), drawn with the head centre at the origin.
  void drawHead() const;
  void drawSkull(double r) const;
  void drawPumpkin(double r) const;
  void drawFace(double r) const;
  void drawBeard(double r) const;
  void drawHat(double r) const;
  void drawBubble(double r) const;

  const Canvas& canvas_;
  cairo_t* cr_;
  const FigureStyle& style_;
  const Pose& pose_;
  Proportions p_;
};

}  // namespace artgen
