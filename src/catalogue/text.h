#pragma once

namespace pebpeb {

/// Every entry of the text table, by its number.
enum class Text {
    // The game and its commonest alerts
    Currency = 0,
    GameTitle = 1,
    Error = 2,
    NetworkError = 3,

    // Stones and fuel, which no view offers
    OneStoneAtATime = 4,
    CollectAllFirst = 5,
    NoFuel = 6,
    NeedsNetwork = 7,
    WhichStone = 8,
    UseLeftStone = 9,
    RainbowStoneOffer = 10,
    PointStoneOffer = 11,
    HoursUnit = 12,
    MinutesUnit = 13,
    ChangeFuelQuestion = 14, ///< Takes the fuel's name.
    FuelAdded = 15,
    NotEnoughPoints = 16,

    // Alert titles and buttons, among the texts of a password log-in that no view offers
    Confirmation = 17,
    AccountIntroduction = 18,
    Cancel = 19,
    Continue = 20,
    UserIdLabel = 21,
    PasswordLabel = 22,
    UserIdRule = 23,
    PasswordRule = 24,
    Ok = 25,
    EnterEarlierAccount = 26,
    ConfirmAccount = 27, ///< Takes user id, password.
    No = 28,
    Yes = 29,
    LoadingFinished = 30,
    AccountConfirmed = 31,
    AccountRefused = 32,
    InputError = 33,
    PasswordLengthWrong = 34, ///< Takes characters entered.
    UserIdLengthWrong = 35,   ///< Takes characters entered.
    CharactersNotAllowed = 36,

    // Shops; only the first is shown
    NotEnoughDiamonds = 37,
    HoldingLimit = 38,
    ShopNotEnoughPoints = 39,
    AssistantSwitchHere = 40,
    AssistantWhatToBuy = 41,
    AssistantTakeYourTime = 42,
    AssistantOffersFood = 43,
    AssistantOnPoints = 44,
    AssistantNewGoods = 45,
    AssistantTickled = 46,
    AssistantNotForSale = 47,
    AssistantThisOne = 48,
    AssistantThanks = 49,

    // Settings, posting and reminders that no view offers
    SoundVolumeLabel = 50,
    PostPrompt = 51,
    PostNote = 52,
    PostButton = 53,
    PostCancelButton = 54,
    PostCancelled = 55,
    PostDoneTitle = 56,
    PostDone = 57,
    PostFailedTitle = 58,
    PostFailedRepeated = 59,
    PostFailed = 60,
    CommentTooLong = 61, ///< Takes characters entered.
    OneDiamondBonus = 62,
    OneDiamondBonusQuestion = 63,
    FuelRunningOut = 64,

    // Purchases and purchase consent
    PurchaseCancelledTitle = 65,
    PurchaseCancelled = 66,
    PurchaseFailedTitle = 67,
    PurchaseFailed = 68,
    UpdateAvailable = 69,
    ConsentQuestion = 70,
    AskConsentAgain = 71,
    NoAddOnsInAppPass = 72,
    NoAddOnsInThisVersion = 73,

    // Carrying diamonds over to another device, which no view offers
    CarryOverIntroduction = 74,
    CarryOverSettings = 75,
    CarryOverSettingsDone = 76,
    CarryOverNoteDown = 77,
    CarryOverIdLabel = 78,
    CarryOverEntry = 79,
    CarryOverButton = 80,
    FinishButton = 81,

    // The notice view
    MinorsHeading = 82,
    MinorsLine1 = 83,
    MinorsLine2 = 84,
    MinorsLine3 = 85,
    MinorsLine4 = 86,
    MinorsLine5 = 87,
    UninstallHeading = 88,
    UninstallLine1 = 89,
    UninstallLine2 = 90,

    // Notes on diamonds that no view shows
    CarryOverLine1 = 91,
    CarryOverLine2 = 92,
    CarryOverLine3 = 93,
    CarryOverLine4 = 94,
    DiamondsOffline = 95,
    DiamondsNote = 96,
    DiamondsNoteRepeated = 97,
    FiveDiamondBonus = 98,
    FiveDiamondBonusQuestion = 99,
    OfferWallCredit = 100, ///< Takes diamonds.

    // Presents
    PresentFromOperators = 101, ///< Takes hearts.
    PresentFromPlayer = 102,    ///< Takes the sender's name, hearts.
    TakePresentsTitle = 103,
    TooManyHeartsToTake = 104,
    HeartsTaken = 105, ///< Takes hearts.
    NoPresents = 106,

    // Name registration and the heart stock
    NameRegistered = 107,
    AtMostTenCharacters = 108,
    NamePrompt = 109,
    HeartCounter = 110,

    // The hub's tips and play menu
    WelcomeTip1 = 111,
    WelcomeTip2 = 112,
    WelcomeTip3 = 113,
    ProficiencyTip1 = 114,
    ProficiencyTip2 = 115,
    ProficiencyTip3 = 116,
    Level2OpenTip = 117,
    Level3OpenTip1 = 118,
    Level3OpenTip2 = 119,
    Level3OpenTip3 = 120,
    NoHeartsTip1 = 121,
    NoHeartsTip2 = 122,
    NoHeartsTip3 = 123,
    PlayMenuLevel1 = 124,
    PlayMenuLevel2 = 125,
    PlayMenuLevel3 = 126,
    PlayMenuHighScore = 127,
    PlayMenuRanking = 128,

    // The result window and the pause menu
    PostScorePrompt = 129,
    PauseQuestion = 130,
    LeaveWarning = 131,

    // Friends
    FriendRequestTitle = 132,
    PlayerNotFound = 133,
    CannotBefriend = 134,
    FriendRequestSent = 135,
    AlreadyFriends = 136,
    FriendRequestWaiting = 137,
    FriendRequestsFull = 138,
    FriendIdPrompt = 139,
    FriendsTip1 = 140,
    FriendsTip2 = 141,
    FriendsTip3 = 142,
    CanSendHeart = 143,
    UntilNextHeart = 144,
    HeartSentTitle = 145,
    HeartSent = 146,
    HeartSentRepeated = 147,
    PlayerCard = 148, ///< Takes the player's id, name.
    Unfriend = 149,
    Back = 150,
    Unfriended = 151,       ///< Takes the friend's name.
    UnfriendQuestion = 152, ///< Takes the friend's name.
    RequestAnsweredTitle = 153,
    Accept = 154,
    Refuse = 155,
    RequestAccepted = 156, ///< Takes the player's name.
    RequestRefused = 157,  ///< Takes the player's name.
    FriendLimitReached = 158,
    NoFriends = 159,
    NoFriendRequests = 160,

    // The diamond shop and the heart exchange
    DiamondShopGuide = 161,
    DiamondsBoughtTitle = 162,
    DiamondsBought = 163, ///< Takes diamonds.
    HeartExchangeGuide = 164,
    HeartsExchangedTitle = 165,
    HeartsExchanged = 166, ///< Takes hearts.
    TooManyHeartsToExchange = 167,

    // Missions
    MissionScore = 168,        ///< Takes game level, score.
    MissionCatch = 169,        ///< Takes the creature's name, count.
    MissionCatchInRound = 170, ///< Takes the creature's name, count.
    RainbowStone = 171,
    Fireworks = 172,
    Leaf = 173,
    Meat = 174,
    Candy = 175,
    Metal = 176,
    Medicine = 177,
    MissionUseItem = 178,        ///< Takes the item's name, count.
    MissionCombo = 179,          ///< Takes combo.
    MissionBuyHearts = 180,      ///< Takes diamonds, hearts.
    MissionFriendRequests = 181, ///< Takes requests.
    MissionFriends = 182,        ///< Takes friends.
    MissionSendHearts = 183,     ///< Takes hearts.
    MissionReceiveHearts = 184,  ///< Takes hearts.
    MissionMutations = 185,      ///< Takes mutations.
    CurrentRecord = 186,
    CurrentCount = 187,
    CreaturesUnit = 188,
    LastRecord = 189,
    TimesUnit = 190,
    ComboUnit = 191,
    HintHeading = 192,
    EaseMissionGuide = 193,
    NoMissions = 194,

    // The slot row and the upgrade shop
    SlotUnlockQuestion = 195, ///< Takes diamonds.
    UpgradeTip1 = 196,
    UpgradeTip2 = 197,
    UpgradeTip3 = 198,
    UpgradeTip4 = 199,
    UpgradeTip5 = 200,
    UpgradeTip6 = 201,
    UpgradeTip7 = 202,
    UpgradeTip8 = 203,
    EffectLabel = 204,

    // The tips of a round
    CollectTip = 205,
    ComboTip = 206,
    FeverTip = 207,
    RainbowStoneTip = 208,
    FireworksTip = 209,
    GrowthTip = 210,
    FoodTip = 211,
    EvolutionTip = 212,
    MutationTip = 213,

    // The log-in bonus and the busy alert
    LoginBonus = 214, ///< Takes diamonds.
    BusyTitle = 215,
    Busy = 216,
    KeepWaiting = 217,
    BackToTitle = 218,
};

/// The entries are numbered from 0 without gaps.
inline constexpr int textCount = 219;

} // namespace pebpeb
