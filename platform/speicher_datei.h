// The local store as one plain-text file that a person can read:
//   coins=32415
//   kundenid="4711"
//   kundenid=            (no value)
// Every flush writes a temporary file of its own beside the store (created
// exclusively, never through a link), syncs it, renames it over the store and
// syncs the folder, so the store is always one whole state, whatever number of
// programs write it and whenever they are killed. A store path that is a link
// is written through: the link stays, its target gets the state.
//
// One program saves a store at a time: it holds an flock() lock on the file
// "STORE.lock" beside the store for as long as it runs. A second program on the
// same store reads it, says the store is in use, and plays on without saving.
// A program that takes the lock first removes the temporary files of this store
// that killed programs left (regular files and links of exactly those names;
// a link is removed, never followed); one without the lock removes nothing.
// A store that is there but cannot be read (permission, a folder, an I/O error)
// is never overwritten either: that run plays on without saving.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kernel/schnittstellen.h"

namespace glimmo {

class speicher_datei final : public speicher {
public:
    // Receives each notice once, as one line without its end ("glimmo: ...").
    using melder = std::function<void(const std::string&)>;
    // Why this run keeps the state or not.
    enum class lage {
        sichert,       // saving works (or nothing needed saving yet)
        fehlschlag,    // the last save failed; the next flush tries again
        belegt,        // another program holds the store: no saving in this run
        unlesbar,      // the store cannot be read: no saving in this run
    };

    // Reads the file if it exists; a missing file gives no values, and so do the
    // lines of a damaged one that cannot be read. Notices go to `m`, or to
    // standard error when none is given.
    explicit speicher_datei(std::string pfad, melder m = {});
    ~speicher_datei() override;
    speicher_datei(const speicher_datei&) = delete;
    speicher_datei& operator=(const speicher_datei&) = delete;

    speicher_wert lies(std::string_view schluessel) const override;
    void schreibe(std::string_view schluessel, speicher_wert wert) override;
    // Makes the values lasting; a store whose content is already on disk is left alone.
    void sichere() override;
    std::vector<std::string> schluessel() const override { return reihenfolge_; }

    const std::string& pfad() const { return pfad_; }
    // The file written: the store path, or the file its link leads to.
    const std::string& ziel() const { return ziel_; }
    lage zustand() const { return lage_; }
    // Whether the state played now reaches the disk.
    bool haelt_den_stand() const { return lage_ == lage::sichert; }
    // The reason of the last notice ("" while saving works).
    const std::string& grund() const { return grund_; }

    // The file's text for these values.
    static std::string als_text(const std::map<std::string, speicher_wert, std::less<>>& werte,
                                const std::vector<std::string>& reihenfolge);
    // Values from a file's text: lines "key=value" ending in a newline (or CR LF),
    // after a leading UTF-8 byte-order mark; a line cut off, a number that is not
    // a number, a key that starts with another mark, or anything else unreadable is no value.
    static std::vector<std::pair<std::string, speicher_wert>> aus_text(std::string_view text);

private:
    void melde(lage neu, const std::string& grund, const std::string& zeile);

    std::string pfad_;
    std::string ziel_;
    melder melder_;
    int sperre_ = -1;  // the lock file, held while this run saves the store
    lage lage_ = lage::sichert;
    std::string grund_;
    std::map<std::string, speicher_wert, std::less<>> werte_;
    std::vector<std::string> reihenfolge_;  // keys in the order first written
    std::string text_;                      // the text of the current values
    std::string zuletzt_gesichert_;         // the text on disk
};

// The file of the store "glimmo" in a data folder.
std::string speicher_pfad(const std::string& ordner);

// The temporary files one program may write for the store file `ziel`, tried in
// this order; a name taken by anything (a file, a link) is skipped.
inline constexpr int temporaere_namen = 8;
std::string temporaerer_name(const std::string& ziel, int nummer);

// Replaces the file `ziel` by `text` as one whole: the first free temporary
// name, written, synced, renamed over `ziel`, the folder synced. False with the
// reason in `grund`; then `ziel` is as it was and no temporary file is left.
bool datei_ersetzen(const std::string& ziel, std::string_view text, std::string& grund);

}  // namespace glimmo
