/*
 * Gives every sound an id that code can name and that the clip table ties to an actual sound. The
 * content rule beside `ClipTable` walks through the names of this enum and wants exactly one row
 * for each, so a new id goes in together with its row. That holds for `start` and `end` too, and
 * for an id meant to be silent, whose row leaves the sound's name empty. `start` is also the
 * default type of a `ClipModel`, so a row that gets no other type counts as a row for `start`.
 */
#pragma once

#include "engine/base/NamedEnum.h"

namespace korvel {

/// Every sound of the game. Each has a row in assets/core/sounds.json.
NAMED_ENUM(TypeClip, start, musicGamePlay, musicMenu, player1Atk, player1Skill1, player1Skill2,
           player1Skill3, player1Skill4, player1Skill5, player2Atk, player2Skill1, player2Skill2,
           player2Skill3, player2Skill4, player2Skill5, playerMove, dash, win, gameOver, click,
           upgradeSuccess, enemy1, enemy2, enemy3, enemy4, enemy5, enemy6, enemy7, enemy8, enemy9,
           enemy10, enemyDie, enemyHit, boss1Atk1, boss1Atk2, boss1Die, boss1Skill11, boss1Skill12,
           boss1Skill21, boss1Skill22, boss2Atk1, boss2Atk2, boss2Die, boss2NiemChu, boss2FootStep,
           boss2Skill1Atk, player3Atk, player3Skill11, player3Skill12, player3Skill2, player3Skill3,
           player3Skill4, player3Skill51, player3Skill52, player4Atk, player4Skill1, player4Skill21,
           player4Skill22, player4Skill3, player4Skill4, player4Skill51, player4Skill52,
           player4Atk2, player4Atk3, player4Atk4, player4Atk5, player4Skill53, pickItem, boss3Atk,
           boss3Die, boss3Skill1, boss3Skill2, boss3Skill3, boss4Atk1, boss4Atk2, boss4Die,
           boss4Skill1, boss4Skill3, finalwave, itemPick, player5Atk12, player5Atk3, player5Atk4,
           player5Atk5Skill1, player5Skill2, player5Skill3, player5Skill4, player5Skill5, boss5atk1,
           boss5atk21, boss5atk22, boss5Skill1, boss5Skill2Die, boss5Skill3, enemyspriderAtk,
           eSpiderDie, enemyCao, enemyBop, enemyDapdat, enemyVutlua, player1Atk4, player1atk5,
           player2Atk2, player2Atk3, player2Atk4, player2Atk5, itemNormal, itemRare, itemLeg,
           popupclame, jumpup, jupmdown, player1jumpDownAtk, player2jumpDownAtk, player1JumpXoay,
           player2JumpXoay, player3JumpXoay, player4JumpXoay, player5JumpXoay, forge, forgeSuccess,
           forgeFail, pvpOpen, pvpClose, pvpFindMatch, pvpReady, pvpFight, countTime, enemy13Idle,
           enemy13Atk, enemy13Die, enemy14Idle, enemy14Die, enemy14Atk, enemy15Atk, enemy15Skill,
           enemy15Tu, enemy15Die, enemy15Damkiem, pet1Appear, pet1Atk, pet2Apear, pet2Fly,
           pet2Leave, pet2Atk, pet3Skill1, pet3Skill2, pet3Fly, end);

// `fx` is the default group of a clip row. `SoundManager::Stop` takes a group as its argument;
// `PlayClip` does not look at the group in the row.
NAMED_ENUM(TypeAudioGroup, fx, music);

}  // namespace korvel
