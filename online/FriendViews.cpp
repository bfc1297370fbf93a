#include "online/FriendViews.h"

#include "core/MissingOwner.h"

void GroupFriendsView::Show(const std::vector<User>& friends) {
    MissingOwner::Called("the friends strip", "GroupFriendsView::Show", static_cast<int>(friends.size()));
}
