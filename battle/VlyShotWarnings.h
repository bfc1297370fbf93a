/*
 * Message texts that a pattern's Shot hands to Check together with its condition. The spiral
 * patterns use four of them: each lists the same values that its condition tests for being above
 * zero, so a changed condition needs its text changed with it.
 */
#pragma once
// The warnings a pattern logs when a value it needs is not set.
namespace vly_warning {
inline constexpr const char* WAYS = "Cannot shot because BulletNum or BulletSpeed or WayNum is not set.";
inline constexpr const char* NUM_SPEED = "Cannot shot because BulletNum or BulletSpeed is not set.";
inline constexpr const char* SPIRAL_ARMS = "Cannot shot because BulletNum or BulletSpeed or SpiralWayNum is not set.";
inline constexpr const char* SPIRAL_ARM_WAYS =
    "Cannot shot because BulletNum or BulletSpeed or WayNum or SpiralWayNum is not set.";
inline constexpr const char* RANDOM = "Cannot shot because BulletNum or RandomSpeedMin or RandomSpeedMax is not set.";
inline constexpr const char* RANDOM_ARMS =
    "Cannot shot because BulletNum or RandomSpeedMin or RandomSpeedMax or SpiralWayNum is not set.";
inline constexpr const char* PAINT = "Cannot shot because BulletSpeed or PaintDataText is not set.";
} // namespace vly_warning
