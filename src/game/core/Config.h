/*
 * Holds the constants by which separate parts of the game agree on a key, a file, a scene, a tag,
 * a layer or a colour. `DataControl` keeps purchases and records under some of the preference
 * keys, and the waves mark the tutorial as done under another. The constants are inline, so the
 * sources that include them share one definition of each. A constant may be renamed along with its
 * uses, but the text of a stored key is what finds a player's old data.
 */
#pragma once

#include "engine/base/Color.h"

/// Names that the whole game shares. Keys and file names are stored on the player's device and in
/// cloud backups, so their spelling must not change.
namespace korvel::Config {

// Preference keys. Some take a number or the name of an enumeration value as a suffix.
inline constexpr const char* CURRENT_INVESTMENT_DAY = "InvestmentDay";
// `DataControl` writes 1 for a purchase and takes exactly 1 as bought, here and for the double
// experience below.
inline constexpr const char* BUY_DOUBLE_COIN = "BuyDoubleCoin";
inline constexpr const char* BUY_DOUBLE_EXP = "BuyDoubleExp";
inline constexpr const char* COUNT_BUY_BOSSTER = "CountBuyBosster";
inline constexpr const char* FIRST_BUY_SKILL = "PlayBuySkill";
inline constexpr const char* FIRST_TIME = "PlayFirstTime";
inline constexpr const char* FIRST_LOSE = "PlayFirstLose";
inline constexpr const char* LastWave = "LastWave";
// The best wave of the tournament. `DataControl` raises it and does not lower it.
inline constexpr const char* HightWave = "HightWave";
inline constexpr const char* DATA_EQUIP_HERO = "DataHeroEquip";
inline constexpr const char* DATA_SLOT = "DataSlot";
inline constexpr const char* DATA_DAY_CLAME = "DataDayGiftClame";
// The digit belongs to the key itself and is not a suffix added in use.
inline constexpr const char* DATA_DATE_TIME_GIFT = "DataDateTimeGift1";
inline constexpr const char* DATA_DATE_GIFT = "DataDateGift";
inline constexpr const char* DATA_STARTER_PACK = "DATASTARTERPACK";
// The plus sign is part of the stored key.
inline constexpr const char* DATA_CHRISTMAS = "BuyChristmas+Lunnar";
inline constexpr const char* DATA_DAILY_QUEST = "DataDailyQuest";
inline constexpr const char* DATA_FREE_REWARD = "DataFreeReward";
// Set to 1 when the tutorial battle is won, just before the scene is loaded again.
inline constexpr const char* DataIntroStart = "DataIntroStart";
inline constexpr const char* DATA_COUNT_PLAY_TOURNAMENT = "DataCountPlayTournament";
inline constexpr const char* DATA_SCORE = "CurrentScore";
inline constexpr const char* DATA_COUNT_LUNARPACK = "CountDayLunarPack";
// Also gives the tournament's high score its starting value while that has no entry of its own.
inline constexpr const char* DATA_HIGH_SCORE = "DataHighScore";
inline constexpr const char* DATA_DATE_BIG_SALE = "DataDateBigSale";
inline constexpr const char* DATA_REWARD_WATING = "DataRewardWating";
inline constexpr const char* DATA_BUY_BIGSALE = "DataBuyBigSale";
inline constexpr const char* DATA_HIGH_ELO = "DataHighElo";
// Constant and key are spelled differently, so a search for one does not find the other. Deleting
// this entry makes the next reading start from `DATA_HIGH_SCORE` again.
inline constexpr const char* HIGH_SCORE_TOURNAMNET = "DataHighScoreTournament";
inline constexpr const char* DATA_LEVEL_PET = "DataLevelPet";
inline constexpr const char* DATA_EXP_PET = "DataExpPet";
inline constexpr const char* DATA_BUY_PET = "DataBuyPet";
inline constexpr const char* DATA_EQUIP_PET = "DataEquipPet";
inline constexpr const char* DATA_AUTO_FIGHT = "DataAutoFight";
inline constexpr const char* DATA_TIME_AUTO_FIGHT = "DataTimeAutoFight";

// Save files.
inline constexpr const char* DATA_COIN = "DataCoin.json";
inline constexpr const char* DATA_ITEM = "DataItem.json";
inline constexpr const char* DATA_MAP = "DataMap.json";
inline constexpr const char* DATA_MAIL = "DataMail.json";
inline constexpr const char* DATA_FILE_HISTORY = "DataHighHistory.json";
inline constexpr const char* DATA_BACKUP = "MyDataBackUp.json";

inline constexpr const char* SCENE_MENU = "Menu";
inline constexpr const char* SCENE_GAMEPLAY = "GamePlay";

// Labels.
inline constexpr const char* NAME_DAMAGE = "Damage :";
inline constexpr const char* NAME_HP = "Hp :";
// What the code calls a crit hit, the player reads as crit damage.
inline constexpr const char* NAME_CRIT_HIT = "Crit Damage :";
inline constexpr const char* NAME_CRIT_RATE = "Crit Rate:";
inline constexpr const char* TITLE_REWARD = "REWARD1";
inline constexpr const char* NAME_TITLE_USE_GEM = "Buy any of the following package of Gold";

// Tags and layers are separate sets of names, although some words occur in both. The attacks
// differ in word order: the tag is "AttackEnemy" and the layer "EnemyAttack".
inline constexpr const char* TAG_ENEMY = "Enemy";
inline constexpr const char* TAG_ATK_ENEMY = "AttackEnemy";
inline constexpr const char* TAG_PLAYER = "Player";
inline constexpr const char* TAG_ITEM = "Item";
// Unlike the other tags it begins with a small letter, which counts wherever the text is compared
// exactly.
inline constexpr const char* TAG_CHECKPOINT = "checkMid";
inline constexpr const char* TAG_LAND = "Land";
inline constexpr const char* TAG_PLAYER_ATT = "AttackPlayer";

// Physics layers, by name and by number.
inline constexpr const char* LAYER_PLAYER = "Player";
inline constexpr const char* LAYER_LAND = "Land";
inline constexpr const char* LAYER_ENEMY = "Enemy";
inline constexpr const char* LAYER_ENEMY_ATK = "EnemyAttack";
inline constexpr const char* LAYER_PLAYER_ATK = "PlayerAttack";
// These are layer numbers and not bit masks: in a mask, layer 12 is the bit 1 << 12, or 4096.
// Bosses, dead enemies and barriers have a number here but no name above, and the land has a name
// but no number.
inline constexpr int LM_PLayer = 11;
inline constexpr int LM_Enemy = 12;
inline constexpr int LM_Boss = 13;
inline constexpr int LM_PLayer_Atk = 14;
inline constexpr int LM_Dead_Enemy = 16;
inline constexpr int LM_Enemy_Atk = 17;
inline constexpr int LM_Barrier = 20;

inline constexpr int expRate = 2;
inline constexpr int ratioHpLevelUp = 15;
inline constexpr int ratioAtkLevelUp = 8;
inline constexpr int ratioCritHitLevelUp = 2;
inline constexpr int ratioCritRateLevelUp = 1;

// Rich-text tags. Each opening tag brings the blank that parts it from the word before.
inline constexpr const char* ColorRed = " <color=#ff0000ff>";
inline constexpr const char* ColorBlack = " <color=#000000ff>";
inline constexpr const char* ColorBlue = " <color=#0000ffff>";
inline constexpr const char* ColorCyan = " <color=#00ffffff>";
inline constexpr const char* ColorYellow = " <color=#ffff00ff>";
inline constexpr const char* ColorPurple = " <color=#800080ff>";
inline constexpr const char* ColorOrange = " <color=#ffa500ff>";
inline constexpr const char* ColorGreen = " <color=#008000ff>";
inline constexpr const char* ColorDarkblue = " <color=#0000a0ff>";
inline constexpr const char* ColorLime = " <color=#00ff00ff>";
/// Of prices in the bag's popups.
inline constexpr const char* ColorGold = " <color=#F6BB14FF>";
// Ends any of the colours above. It brings no blank, so the text after it needs one of its own.
inline constexpr const char* ColorClose = "</color>";

// Channels run from 0 to 1, so byte values are divided by 255. The float divisor matters, as 200 /
// 255 in whole numbers would be 0. The result is a light grey at about half opacity.
inline constexpr Color colorDisable{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
inline constexpr Color colorNormal = white;
// White without opacity, so that a blend between this and `colorNormal` changes the opacity alone
// and does not darken the picture.
inline constexpr Color colorFade = white.WithAlpha(0);

}  // namespace korvel::Config
