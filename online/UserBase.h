#pragma once
// Base of the ranking records (tournaments, leaderboards).
class UserBase {
public:
    virtual ~UserBase() = default;
};
