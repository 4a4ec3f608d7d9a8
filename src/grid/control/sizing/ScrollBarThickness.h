#pragma once

// The classic desktop's scroll bars: the horizontal one is as high as the vertical one is wide.
inline constexpr int kScrollBarThickness = 17;
