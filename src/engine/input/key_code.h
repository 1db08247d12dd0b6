#pragma once
// Keys and mouse buttons, written in content by member name ("E", "Alpha1", "Mouse0").

#include "engine/scene/field_codec.h"

namespace engine {

KORVANI_ENUM(KeyCode, None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Alpha0,
             Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, Space, Return, Escape, Tab,
             Backspace, LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, UpArrow, DownArrow,
             LeftArrow, RightArrow, Mouse0, Mouse1, Mouse2)

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Mouse2) + 1;

// The key of that member name; None for an unknown name.
KeyCode KeyFromName(std::string_view name);

}  // namespace engine
