/*
 * Handles a sign-in request over several updates: Go and the client's answer only set flags, and
 * OnFrame acts on them.
 */
#include "services/Authenticate.h"

#include "engine/GameServicesClient.h"
#include "engine/Ref.h"

void Authenticate::Describe(engine::FieldBuilder<Authenticate>& f) {
  f.State("_state", &Authenticate::_state).State("_done", &Authenticate::_done).State("_go", &Authenticate::_go);
}

void Authenticate::OnFrame() {
  switch (_state) {
    case STATE::LIMBO:
      _state = STATE::IDLE;
      break;
    case STATE::IDLE: {
      if (!_go) break;
      // Cleared before SignIn, so an answer that comes at once is not lost.
      _go = _done = false;
      engine::GameServicesClient& client = engine::GameServices::Client();
      if (client.IsSignedIn()) {
        // Already signed in: OnDone still follows, one update later.
        _done = true;
      } else {
        engine::Ref<Authenticate> self(this);
        client.SignIn([self](bool success) {
          if (Authenticate* auth = self.Get()) auth->Authenticated(success);
        });
      }
      _state = STATE::AUTHENTICATING;
      break;
    }
    case STATE::AUTHENTICATING:
      if (!_done) break;
      _done = false;
      // A handler may call Go again; the flag is picked up from IDLE in the next update.
      OnDone.Raise();
      _state = STATE::IDLE;
      break;
  }
}
