// The player roster: four player slots (name, campaign progress, spare balls, own settings
// record), the active player whose live progress and balls the worlds change, the saved copy
// that tells whether anything is unsaved, the player page's prompts and their answers, and the
// roster file "save.txt".
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "playerdata/settings.h"

constexpr int ROSTER_ANSWER_NONE = -1;
constexpr int ROSTER_ANSWER_DISCARD = 0;
constexpr int ROSTER_ANSWER_SAVE = 1;
constexpr int ROSTER_ANSWER_CANCEL = 2;
constexpr int ROSTER_ANSWER_CONFIRM = 3;

constexpr int ROSTER_SLOTS = 4;
constexpr int ROSTER_NAME_BYTES = 10;  // stored name bytes per slot
constexpr size_t ROSTER_RECORD_SIZE = 18;  // name, progress, balls (before text-mode translation)

class PlayerRoster {
public:
    int activeMission;              // live progress of the active player (5 before any is chosen)
    int activeBalls;                // live spare balls of the active player (3 before any)
    SettingsRecord* activeSettings; // the active record; g_activeSettings
    int activeSlot;                 // 0 to 3, or -1 for none
    int unsavedChanges;
    int editRow;
    int editColumn;
    int switchAnswer, switchPending;
    int deleteDirtyAnswer, deleteDirtyPending;
    int deleteAnswer, deletePending;
    int copyDirtyAnswer, copyDirtyPending;
    char names[9][15];  // slots 0 to 3 used; a name beginning with '_' marks an empty slot
    int missions[9];
    int balls[9];
    char savedNames[9][15];
    int savedMissions[9];
    int savedBalls[9];
    SettingsRecord* slotSettings[ROSTER_SLOTS];

    // Makes the active record (file index base) and the slot records (base + 1 to base + 4),
    // writes the test roster to "test save/save.txt" when that folder exists, then empties
    // every slot and the saved copy.
    explicit PlayerRoster(int baseIndex);
    ~PlayerRoster();
    PlayerRoster(const PlayerRoster&) = delete;
    PlayerRoster& operator=(const PlayerRoster&) = delete;

    void SelectSlot(int slot);
    void Snapshot();
    void CheckUnsaved();
    void DeleteSlot(int slot);
    void CopySlot(int slot);
    void StoreActiveSettings(int slot);
    void LoadActiveSettings(int slot);
    void CopySlotSettings(int to, int from);
    // Writes "save.txt" (and each slot's settings file) after committing the active player;
    // false, with nothing changed, when the file could not be written.
    bool Save();
    void SaveTestFile();
    void Load();

    // The roster file's bytes before text-mode translation (4 records of 18 bytes), and their
    // parse over the slots: whole fields only; a field the bytes do not hold keeps its value.
    // The parse loads no settings files.
    std::vector<uint8_t> ToFileBytes() const;
    void ReadFileBytes(const uint8_t* data, size_t size);

private:
    void EmptySlot(int slot);
    void DiscardActiveChanges();
    void FinishAnsweredChange(int answer);
    void SaveAndCheck();
};

extern PlayerRoster g_playerRoster;
