#pragma once
// Holds the frame rate to a target by sleeping, never by spinning. Pure arithmetic on times
// in seconds, so that it is tested without a clock.

namespace engine::host {

class FrameLimiter {
 public:
  explicit FrameLimiter(double targetFps = 60) { SetTarget(targetFps); }
  // 0 or below: no limit.
  void SetTarget(double targetFps) { period_ = targetFps > 0 ? 1.0 / targetFps : 0; }
  double period() const { return period_; }

  // At the end of a frame, given the clock now: how long to sleep before the next starts.
  // Frames start on a steady grid of periods, so one long sleep is made up by a shorter one
  // next time; a frame more than a period late starts the grid afresh instead of rushing
  // frames out to catch up. The first call starts the grid and waits for nothing.
  double SleepBefore(double now) {
    if (period_ <= 0) return 0;
    if (!started_) {
      started_ = true;
      next_ = now;
      return 0;
    }
    next_ += period_;
    if (now - next_ > period_) {
      next_ = now;
      return 0;
    }
    return next_ > now ? next_ - now : 0;
  }

 private:
  double period_ = 0;
  double next_ = 0;
  bool started_ = false;
};

}  // namespace engine::host
