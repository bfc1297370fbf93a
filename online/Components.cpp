// The online features' component types, by the names scenes and templates give them. Each class
// describes its fields and methods beside itself (NR_COMPONENT); this list, walked by
// online/Install.cpp's install step, is what registers it: a new component adds its line here.
#include "online/Install.h"

#include "engine/Registry.h"

namespace TavTournament {
// A list line reaches only its own namespace.
static void RegisterTournamentComponents() {
    // These five names resolve inside TavTournament, so this function sits in that namespace;
    // being static, it can be called from this source alone, which the last line of the list below
    // does.
    NR_REGISTER(HomeManager);
    NR_REGISTER(OnGoingTournament);
    NR_REGISTER(OnRewardingTournament);
    NR_REGISTER(OnWaitNextTournament);
    NR_REGISTER(TournamentManager);
}
} // namespace TavTournament

// Runs as the whole of the online install step, since InstallOnline does nothing else. Scenes and
// templates ask for types by these names, so the spelling counts, ButonClose and NewLeaerBoard
// included: a class renamed here must be renamed in that data as well.
void RegisterOnlineComponents() {
    NR_REGISTER(ArenaLeaderBoard);
    NR_REGISTER(ArenaRewardItem);
    NR_REGISTER(ArenaRewardManager);
    NR_REGISTER(ArenaRewardPopup);
    NR_REGISTER(ArenaRunPanel);
    NR_REGISTER(ArenaTopPlayerItem);
    NR_REGISTER(BaseRankItem);
    NR_REGISTER(ButonClose);
    NR_REGISTER(ChatHomeManager);
    NR_REGISTER(ChatMood);
    NR_REGISTER(ChatPanelManager);
    NR_REGISTER(ChatPanelScaleManager);
    NR_REGISTER(ChoseButon);
    NR_REGISTER(ClickLeaveRoom);
    NR_REGISTER(ControllerEndLess);
    NR_REGISTER(DialogEndTour);
    NR_REGISTER(Emotion);
    NR_REGISTER(EmotionManager);
    NR_REGISTER(Endless);
    NR_REGISTER(FBAvatarDownloader);
    NR_REGISTER(FaceBookLoginButton);
    NR_REGISTER(Flags);
    NR_REGISTER(FriendNotification);
    NR_REGISTER(GroupFriendsView);
    NR_REGISTER(InGameChatManager);
    NR_REGISTER(LeaderBoardManager);
    // LeaderboardEntry is not a row of a board: its one method opens the leaderboard scene. The
    // rows are NewLeaerBoard.
    NR_REGISTER(LeaderboardEntry);
    NR_REGISTER(LeagueDectect);
    NR_REGISTER(Loginfacebook);
    // ManagerLeaderBoard is the two-tab screen of online/LeaderboardScreen.cpp. LeaderBoardManager
    // and leaderboad are separate types with their own lines, so take care which one a change is
    // meant for.
    NR_REGISTER(ManagerLeaderBoard);
    NR_REGISTER(MultiChoseLevel);
    NR_REGISTER(MultiDialogWinLose);
    NR_REGISTER(NewBottonleaderboard);
    NR_REGISTER(NewLeaerBoard);
    NR_REGISTER(PWMModePopup);
    NR_REGISTER(PopupLoginFB);
    NR_REGISTER(ProfileFriendView);
    NR_REGISTER(PvPPlayerProfile);
    NR_REGISTER(RoomManager);
    NR_REGISTER(ShowDetailUser);
    NR_REGISTER(SocialEntry);
    NR_REGISTER(TourLeaderboard);
    NR_REGISTER(TourLeague);
    NR_REGISTER(TourLeagueItem);
    NR_REGISTER(TourTopRankItem);
    NR_REGISTER(TourUserRankItem);
    NR_REGISTER(TournamentHandler);
    NR_REGISTER(UIArenaEnd);
    NR_REGISTER(UIArenaHome);
    NR_REGISTER(UIArenaIntro);
    NR_REGISTER(UIArenaProgress);
    NR_REGISTER(UIAutoScaleChannel);
    NR_REGISTER(UIChannelManager);
    NR_REGISTER(UIChatChannel);
    NR_REGISTER(UIChatHeadItem);
    NR_REGISTER(UIChatterItem);
    NR_REGISTER(UIChatUser);
    NR_REGISTER(UIDialogJoin);
    NR_REGISTER(UIFriendItem);
    NR_REGISTER(UIFriendManager);
    NR_REGISTER(UIFriendRequestItem);
    NR_REGISTER(UIInputName);
    NR_REGISTER(UILoginFBReward);
    NR_REGISTER(UIMessageBase);
    NR_REGISTER(UIMessageItem);
    NR_REGISTER(UIMultiplayer);
    NR_REGISTER(UIPlayWithMeItem);
    // The popup is registered, but UIFriendLeaderboard, through which the strip opens it, has no
    // line: it holds static functions and is no component.
    NR_REGISTER(UIProfileFriend);
    NR_REGISTER(UIPVPRanking);
    NR_REGISTER(UIPVPRankRow);
    NR_REGISTER(UIQuickPlay1vs1);
    NR_REGISTER(UIQuickPlay1vs3);
    NR_REGISTER(UiInviteFr);
    NR_REGISTER(UserFrFacebook);
    NR_REGISTER(demo);
    NR_REGISTER(leaderboad);
    // The five tournament types are registered through this call alone; without it a scene that
    // names one of them would not find it.
    TavTournament::RegisterTournamentComponents();
}
