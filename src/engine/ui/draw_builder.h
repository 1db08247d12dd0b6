#pragma once
// Appends shapes to a draw list in order, starting a new batch only when the image or the
// clip changes, so that consecutive panels share one batch and texts share another.

#include <optional>

#include "engine/graphics/ui_draw.h"
#include "engine/ui/image.h"

namespace engine::ui {

class DrawBuilder {
 public:
  explicit DrawBuilder(graphics::UiDrawList& out) : out_(out) {}

  // Clip rectangle for what follows, in pixels; nullopt for none.
  void SetClip(std::optional<graphics::UiRect> clip) { clip_ = clip; }
  const std::optional<graphics::UiRect>& clip() const { return clip_; }

  void Quad(const graphics::Image* image, const graphics::UiRect& rect, const graphics::UiRect& uv, Color color);
  // An Image's shape in a pixel rectangle: rounded, filled or plain.
  void Shape(const Image& image, const graphics::UiRect& rect, Color color, float cornerRadius);

 private:
  // Starts or extends the batch for image at the current clip; returns the first vertex index.
  std::uint32_t Begin(const graphics::Image* image, std::size_t vertices, std::size_t indices);
  void Fan(const graphics::Image* image, Vec2 centre, const std::vector<Vec2>& ring, const graphics::UiRect& rect,
           Color color, bool closed);
  void RoundedRect(const graphics::Image* image, const graphics::UiRect& rect, float radius, Color color);
  void RadialFill(const Image& image, const graphics::UiRect& rect, Color color);
  static graphics::UiRect Fitted(const Image& image, const graphics::UiRect& box);

  graphics::UiDrawList& out_;
  std::optional<graphics::UiRect> clip_;
};

}  // namespace engine::ui
