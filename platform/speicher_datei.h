// The local store as one plain-text file that a person can read:
//   coins=32415
//   kundenid="4711"
//   kundenid=            (no value)
// Every flush replaces the file atomically (temporary file, fsync, rename), so
// a kill at any moment leaves the last complete state.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kernel/schnittstellen.h"

namespace glimmo {

class speicher_datei final : public speicher {
public:
    // Reads the file if it exists; a missing or damaged file gives no values.
    explicit speicher_datei(std::string pfad);

    speicher_wert lies(std::string_view schluessel) const override;
    void schreibe(std::string_view schluessel, speicher_wert wert) override;
    // Makes the values lasting; a store whose content is already on disk is left alone.
    void sichere() override;
    std::vector<std::string> schluessel() const override { return reihenfolge_; }

    const std::string& pfad() const { return pfad_; }
    // The file's text for these values.
    static std::string als_text(const std::map<std::string, speicher_wert, std::less<>>& werte,
                                const std::vector<std::string>& reihenfolge);
    // Values from a file's text: lines "key=value" ending in a newline; a line cut
    // off, a number that is not a number, or anything else unreadable is no value.
    static std::vector<std::pair<std::string, speicher_wert>> aus_text(std::string_view text);

private:
    std::string pfad_;
    std::map<std::string, speicher_wert, std::less<>> werte_;
    std::vector<std::string> reihenfolge_;  // keys in the order first written
    std::string zuletzt_gesichert_;         // the text on disk
};

// The file of the store "glimmo" in a data folder.
std::string speicher_pfad(const std::string& ordner);

}  // namespace glimmo
