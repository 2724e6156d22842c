#pragma once

#include <string>

/// The day's plays of the tournament and the season's clock.
namespace korvel::TournamentPlays {

inline constexpr int playsPerDay = 10;
/// Codes of `GetTicketPlay` other than a number of tickets.
inline constexpr int byVideo = -1;
inline constexpr int refused = -2;

int CountTimePlay();
void SetCountTimePlay(int plays);

/// What a play of that cost takes: a video, nothing allowed, or so many tickets.
int GetTicketPlay(int cost);
/// A new day gives ten plays again. Says whether it did.
bool CheckNextDay();

/// "01D 23H 01M 01S"
std::string CountdownText(int secondsLeft);

}  // namespace korvel::TournamentPlays
