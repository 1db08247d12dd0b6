#pragma once
// The ads kit, so far only its start: the game initialises it once at start-up. It shows
// nothing and reaches no network; what it will show, and when, comes later.

namespace engine {
class World;
}

namespace ads {

class AdsKit {
 public:
  // The world's kit, made on first use.
  static AdsKit& Of(engine::World& world);

  // Records the start; a second call changes nothing.
  void Initialise();
  bool initialised() const { return initialised_; }

 private:
  bool initialised_ = false;
};

}  // namespace ads
