#pragma once

// The platform's system metrics come from the classic desktop's table: its vertical scroll
// bar is this wide and its horizontal one this high.
inline constexpr int kClassicScrollBarThickness = 17;
