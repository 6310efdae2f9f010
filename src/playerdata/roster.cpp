#include "playerdata/roster.h"

#include <cstring>
#include <string>

#include "platform/files.h"
#include "playerdata/hooks.h"
#include "playerdata/record_bytes.h"

PlayerRoster g_playerRoster(SETTINGS_FILE_ACTIVE);
SettingsRecord*& g_activeSettings = g_playerRoster.activeSettings;

namespace {

constexpr const char* kRosterFile = "save.txt";
constexpr const char* kTestFolder = "test save";
constexpr const char* kTestRosterFile = "test save/save.txt";
constexpr const char* kEmptyName = "__________";

bool ValidSlot(int slot) { return slot >= 0 && slot < ROSTER_SLOTS; }

// Copies a name with its NUL, never past the end of a name array.
void CopyName(char* dst, const char* src) {
    size_t k = 0;
    for (; k < 14 && src[k] != '\0'; ++k) dst[k] = src[k];
    dst[k] = '\0';
}

// The four slot records: the first ten name bytes as they stand, progress, balls.
std::vector<uint8_t> EncodeSlots(const char (*names)[15], const int* missions, const int* balls) {
    std::vector<uint8_t> out;
    out.reserve(ROSTER_SLOTS * ROSTER_RECORD_SIZE);
    for (int s = 0; s < ROSTER_SLOTS; ++s) {
        for (int k = 0; k < ROSTER_NAME_BYTES; ++k) out.push_back(static_cast<uint8_t>(names[s][k]));
        PutLE<int32_t>(out, missions[s]);
        PutLE<int32_t>(out, balls[s]);
    }
    return out;
}

void OpenPrompt(RosterPrompt prompt) {
    if (g_playerDataHooks.promptOpened) g_playerDataHooks.promptOpened(prompt);
}

}  // namespace

PlayerRoster::PlayerRoster(int baseIndex)
    : activeMission(5),
      activeBalls(3),
      activeSettings(new SettingsRecord(baseIndex)),
      activeSlot(-1),
      unsavedChanges(0),
      editRow(-1),
      editColumn(0),
      switchAnswer(ROSTER_ANSWER_NONE),
      switchPending(0),
      deleteDirtyAnswer(ROSTER_ANSWER_NONE),
      deleteDirtyPending(0),
      deleteAnswer(ROSTER_ANSWER_NONE),
      deletePending(0),
      copyDirtyAnswer(ROSTER_ANSWER_NONE),
      copyDirtyPending(0),
      names{},
      missions{},
      balls{},
      savedNames{},
      savedMissions{},
      savedBalls{},
      slotSettings{} {
    for (int s = 0; s < ROSTER_SLOTS; ++s) slotSettings[s] = new SettingsRecord(baseIndex + 1 + s);

    // The test roster: two empty slots, a player with one ball and one with ten.
    for (int s = 0; s < ROSTER_SLOTS; ++s) {
        CopyName(names[s], kEmptyName);
        missions[s] = 0;
        balls[s] = 3;
    }
    CopyName(names[2], "singleball");
    missions[2] = 4;
    balls[2] = 1;
    CopyName(names[3], "test");
    missions[3] = 4;
    balls[3] = 10;
    SaveTestFile();

    for (int s = 0; s < ROSTER_SLOTS; ++s) {
        CopyName(names[s], kEmptyName);
        CopyName(savedNames[s], kEmptyName);
        missions[s] = savedMissions[s] = 0;
        balls[s] = savedBalls[s] = 3;
    }
}

PlayerRoster::~PlayerRoster() {
    delete activeSettings;
    activeSettings = nullptr;
    for (SettingsRecord*& record : slotSettings) {
        delete record;
        record = nullptr;
    }
}

std::vector<uint8_t> PlayerRoster::ToFileBytes() const {
    return EncodeSlots(names, missions, balls);
}

void PlayerRoster::ReadFileBytes(const uint8_t* data, size_t size) {
    FieldReader reader(data, size);
    for (int s = 0; s < ROSTER_SLOTS; ++s) {
        // Bytes 10 to 14 of the name keep their values, so a stored name always ends by byte 10.
        reader.ReadBytes(names[s], ROSTER_NAME_BYTES);
        reader.Read(missions[s]);
        reader.Read(balls[s]);
    }
}

void PlayerRoster::Snapshot() {
    for (int s = 0; s < ROSTER_SLOTS; ++s) {
        std::memcpy(savedNames[s], names[s], ROSTER_NAME_BYTES);
        savedMissions[s] = missions[s];
        savedBalls[s] = balls[s];
    }
}

void PlayerRoster::CheckUnsaved() {
    unsavedChanges = 0;
    for (int s = 0; s < ROSTER_SLOTS; ++s) {
        // Compared up to the name's end only: a name merely shortened is not a change.
        for (int k = 0; k < ROSTER_NAME_BYTES && names[s][k] != '\0'; ++k) {
            if (names[s][k] != savedNames[s][k]) unsavedChanges = 1;
        }
        if (missions[s] != savedMissions[s] || balls[s] != savedBalls[s]) unsavedChanges = 1;
        if (ValidSlot(activeSlot) &&
            (activeMission != missions[activeSlot] || activeBalls != balls[activeSlot])) {
            unsavedChanges = 1;
        }
    }
}

void PlayerRoster::StoreActiveSettings(int slot) {
    if (!ValidSlot(slot)) return;
    // A slot record keeps its own file, so every slot's settings stay in a file of their own.
    SettingsRecord& record = *slotSettings[slot];
    char fileName[sizeof(record.fileName)];
    std::memcpy(fileName, record.fileName, sizeof(fileName));
    record = *activeSettings;
    std::memcpy(record.fileName, fileName, sizeof(fileName));
}

void PlayerRoster::LoadActiveSettings(int slot) {
    if (!ValidSlot(slot)) return;
    // Whole, file name included: saving the active settings writes the slot's file.
    *activeSettings = *slotSettings[slot];
}

void PlayerRoster::CopySlotSettings(int to, int from) {
    if (!ValidSlot(to) || !ValidSlot(from) || to == from) return;
    SettingsRecord& record = *slotSettings[to];
    char fileName[sizeof(record.fileName)];
    std::memcpy(fileName, record.fileName, sizeof(fileName));
    record = *slotSettings[from];
    std::memcpy(record.fileName, fileName, sizeof(fileName));
}

bool PlayerRoster::Save() {
    // The bytes as they will stand once the active player is committed; nothing is committed
    // unless the file was written.
    int committedMissions[ROSTER_SLOTS], committedBalls[ROSTER_SLOTS];
    for (int s = 0; s < ROSTER_SLOTS; ++s) {
        committedMissions[s] = missions[s];
        committedBalls[s] = balls[s];
    }
    if (ValidSlot(activeSlot)) {
        committedMissions[activeSlot] = activeMission;
        committedBalls[activeSlot] = activeBalls;
    }
    std::string reason;
    if (!Files_WriteText(kRosterFile, EncodeSlots(names, committedMissions, committedBalls), &reason)) {
        // Every way of saving comes here, so every failed save is told, whatever asked for it.
        PlayerData_TellFailedSave("the players", kRosterFile, reason.c_str());
        return false;
    }
    if (ValidSlot(activeSlot)) {
        StoreActiveSettings(activeSlot);
        missions[activeSlot] = activeMission;
        balls[activeSlot] = activeBalls;
    }
    for (SettingsRecord* record : slotSettings) record->Save();
    unsavedChanges = 0;
    Snapshot();
    return true;
}

void PlayerRoster::SaveTestFile() {
    if (!Files_IsDirectory(kTestFolder)) return;
    Files_WriteText(kTestRosterFile, ToFileBytes());
}

void PlayerRoster::Load() {
    std::vector<uint8_t> bytes;
    if (!Files_ReadText(kRosterFile, bytes)) return;
    ReadFileBytes(bytes.data(), bytes.size());
    for (SettingsRecord* record : slotSettings) record->Load();
    if (ValidSlot(activeSlot)) {
        LoadActiveSettings(activeSlot);
        activeMission = missions[activeSlot];
        activeBalls = balls[activeSlot];
    }
    Snapshot();
}

void PlayerRoster::SelectSlot(int slot) {
    if (ValidSlot(slot) && slot != activeSlot && names[slot][0] != '_') {
        const bool liveChanged =
            ValidSlot(activeSlot) &&
            (activeMission != missions[activeSlot] || activeBalls != balls[activeSlot]);
        if (liveChanged) {
            if (switchAnswer == ROSTER_ANSWER_NONE) {
                switchPending = 1;
                OpenPrompt(ROSTER_PROMPT_SWITCH);
                return;
            }
            // A save that failed keeps the player whose progress it was meant to keep.
            if (switchAnswer == ROSTER_ANSWER_SAVE && !Save()) {
                switchAnswer = ROSTER_ANSWER_NONE;
                return;
            }
        }
        if (ValidSlot(activeSlot)) {
            StoreActiveSettings(activeSlot);
            slotSettings[activeSlot]->Save();
        }
        activeSlot = slot;
        LoadActiveSettings(slot);
        activeMission = missions[slot];
        activeBalls = balls[slot];
    }
    switchAnswer = ROSTER_ANSWER_NONE;
}

void PlayerRoster::EmptySlot(int slot) {
    slotSettings[slot]->SetDefaults();
    missions[slot] = 0;
    balls[slot] = 3;
    CopyName(names[slot], kEmptyName);
    if (slot == activeSlot) {
        activeSlot = -1;
        activeSettings->SetDefaults();
        activeMission = 0;
        activeBalls = 3;
    }
}

void PlayerRoster::DiscardActiveChanges() {
    const int a = activeSlot;
    std::memcpy(names[a], savedNames[a], ROSTER_NAME_BYTES);
    missions[a] = savedMissions[a];
    balls[a] = savedBalls[a];
    activeMission = savedMissions[a];
    activeBalls = savedBalls[a];
}

// Saves and recomputes the unsaved flag. A save that wrote the file has taken the snapshot; one
// that failed leaves the changes counted as unsaved, so the page and the quit path still offer
// to save them.
void PlayerRoster::SaveAndCheck() {
    Save();
    CheckUnsaved();
}

// The end of a delete or copy whose unsaved-changes prompt was answered: "... and lose changes"
// puts the other active player back to the saved copy; anything else keeps them. Either way
// the roster is saved.
void PlayerRoster::FinishAnsweredChange(int answer) {
    if (answer == ROSTER_ANSWER_DISCARD && ValidSlot(activeSlot)) {
        DiscardActiveChanges();
        Save();
    } else {
        SaveAndCheck();
    }
}

void PlayerRoster::DeleteSlot(int slot) {
    // An answer for a row that is no slot closes the prompts like "Do not delete".
    if (deleteDirtyAnswer == ROSTER_ANSWER_CANCEL || deleteAnswer == ROSTER_ANSWER_CANCEL ||
        !ValidSlot(slot)) {
        deleteDirtyPending = 0;
        deletePending = 0;
        return;
    }
    if (deleteDirtyAnswer == ROSTER_ANSWER_NONE) {
        if (ValidSlot(activeSlot) && unsavedChanges && slot != activeSlot) {
            deleteDirtyPending = 1;
            OpenPrompt(ROSTER_PROMPT_DELETE_DIRTY);
        } else if (deletePending) {
            deletePending = 0;
            EmptySlot(slot);
            SaveAndCheck();
            editColumn = 0;
        } else {
            deletePending = 1;
            OpenPrompt(ROSTER_PROMPT_DELETE);
        }
        return;
    }
    EmptySlot(slot);
    FinishAnsweredChange(deleteDirtyAnswer);
    deleteDirtyPending = 0;
    editColumn = 0;
}

void PlayerRoster::CopySlot(int slot) {
    // An answer for a row that is no slot closes the prompt like "Do not copy".
    if (copyDirtyAnswer == ROSTER_ANSWER_CANCEL || !ValidSlot(slot)) {
        copyDirtyPending = 0;
        return;
    }
    int target = -1;
    for (int s = 0; s < ROSTER_SLOTS && target < 0; ++s) {
        if (names[s][0] == '_') target = s;
    }
    auto copyInto = [&] {
        if (target < 0) return;  // every slot is used
        CopySlotSettings(target, slot);
        missions[target] = missions[slot];
        balls[target] = balls[slot];
        CopyName(names[target], names[slot]);
    };
    if (copyDirtyAnswer == ROSTER_ANSWER_NONE) {
        if (ValidSlot(activeSlot) && unsavedChanges && slot != activeSlot) {
            copyDirtyPending = 1;
            OpenPrompt(ROSTER_PROMPT_COPY_DIRTY);
            return;
        }
        copyInto();
        SaveAndCheck();
        editColumn = 0;
        return;
    }
    copyInto();
    FinishAnsweredChange(copyDirtyAnswer);
    copyDirtyPending = 0;
    editColumn = 0;
}
