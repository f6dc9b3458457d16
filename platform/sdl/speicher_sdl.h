// The game host's local store: the store file in SDL's preference folder of
// "glimmo", or, when no folder can be had, a store in memory that lasts only
// as long as the game (with a warning on standard error).
#pragma once

#include <memory>
#include <string>

#include "platform/kopflos/kopflos.h"
#include "platform/speicher_datei.h"

namespace glimmo::sdl {

class speicher_sdl {
public:
    // Opens the store file (creating the folder), or falls back to memory. Without
    // `datei` (the web editions keep no local state) the store is in memory, unsaid.
    explicit speicher_sdl(bool datei = true);

    // The store to hand to the machine.
    speicher& ablage() { return datei_ ? static_cast<speicher&>(*datei_) : ram_; }
    // The store file's path; "" for the store in memory.
    std::string pfad() const { return datei_ ? datei_->pfad() : std::string(); }
    // Whether the state played now lasts beyond the game: the file saves (its
    // reasons when not are said on standard error).
    bool haelt_den_stand() const { return datei_ && datei_->haelt_den_stand(); }

private:
    std::unique_ptr<speicher_datei> datei_;
    kopflos::speicher_ram ram_;
};

}  // namespace glimmo::sdl
