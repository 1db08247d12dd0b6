// The placement test overlay's mode buttons, clicked with the mouse: each press runs its own
// row's action once, and the caption follows.

#include "game/placement/external_calls.h"

#include "engine/base/log.h"
#include "placer_fixture.h"

namespace {

using engine::KeyCode;
using engine::Vec2;
using placertest::Placing;

// Fills a stretch of the stack below the caller with a pattern, so that a later, deeper frame
// that reads a slot it never wrote reads nonsense rather than a leftover that happens to fit.
[[gnu::noinline]] void SoilStack() {
  volatile unsigned char junk[64 * 1024];
  for (auto& b : junk) b = 0xA5;
}

class Overlay : public Placing {
 protected:
  Overlay() {
    overlay = &placer->object().AddComponent<ExternalCalls>();
    overlay->op = placer;
    Steps();
  }
  // A click in the middle of a button row; the stack is soiled before each frame.
  void ClickRow(int row) {
    const Vec2 at{1920 - overlay->btnHor / 2.0f, overlay->btnVert * (row + 0.5f)};
    driver.MoveMouse(at - mouse);
    mouse = at;
    SoilStack();
    Steps();
    driver.Press(KeyCode::Mouse0);
    SoilStack();
    Steps();
    driver.Release(KeyCode::Mouse0);
    SoilStack();
    Steps();
  }

  ExternalCalls* overlay = nullptr;
  Vec2 mouse{0};
};

TEST_F(Overlay, EachModeButtonRunsItsOwnActionOncePerClick) {
  engine::LogCapture log;
  placer->placeInScreenCenter = false;
  placer->faceMe = false;
  // Row 4 swaps the aim; row 5 sets the mode its caption named, snap first, then face.
  struct Case {
    int row;
    bool centre, face;
    const char* placeCaption;
    const char* rotationCaption;
  };
  for (const Case c :
       {Case{4, true, false, "To TPS mode", "To Snap Rot"}, Case{5, true, false, "To TPS mode", "To Face me Rot"},
        Case{5, true, true, "To TPS mode", "To Snap Rot"}, Case{4, false, true, "To FPS mode", "To Snap Rot"}}) {
    SCOPED_TRACE(c.row);
    ClickRow(c.row);
    EXPECT_EQ(placer->placeInScreenCenter, c.centre);
    EXPECT_EQ(placer->faceMe, c.face);
    EXPECT_EQ(overlay->Captions()[4], c.placeCaption);
    EXPECT_EQ(overlay->Captions()[5], c.rotationCaption);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
