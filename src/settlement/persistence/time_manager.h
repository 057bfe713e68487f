#pragma once

/// Remembers when the previous visit ended, so that the huts can make up for the time away.
namespace yarl::TimeManager {

/// Reads the stored time. Where there is none, the previous visit ends now.
void LoadData();
/// Stores the present time.
void SaveData();
/// Forgets the time away.
void DeleteData();

/// Since the time last loaded, by the real calendar. It is 0 when the clock has gone back or the
/// stored time makes no sense.
int PassedTimeInSeconds();

}  // namespace yarl::TimeManager
