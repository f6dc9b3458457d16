#include "platform/speicher_datei.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace glimmo {

namespace {

std::string zahl_als_text(double x) {
    if (!std::isfinite(x)) return std::isnan(x) ? "nan" : (x > 0 ? "inf" : "-inf");
    char puffer[400];
    auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::fixed);
    return fehler == std::errc{} ? std::string(puffer, ende) : "nan";
}

std::string text_als_text(const std::string& t) {
    std::string s = "\"";
    for (char c : t) {
        if (c == '"' || c == '\\') s += '\\', s += c;
        else if (c == '\n') s += "\\n";
        else if (c == '\r') s += "\\r";
        else s += c;
    }
    return s + '"';
}

// A quoted text with \" \\ \n \r escapes; false when it is not one.
bool text_lesen(std::string_view w, std::string& aus) {
    if (w.size() < 2 || w.front() != '"' || w.back() != '"') return false;
    for (size_t i = 1; i + 1 < w.size(); ++i) {
        char c = w[i];
        if (c == '\\') {
            if (i + 2 >= w.size()) return false;
            const char n = w[++i];
            c = n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else if (c == '"') {
            return false;
        }
        aus += c;
    }
    return true;
}

bool alles_schreiben(int fd, std::string_view text) {
    size_t geschrieben = 0;
    while (geschrieben < text.size()) {
        const ssize_t n = ::write(fd, text.data() + geschrieben, text.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        geschrieben += static_cast<size_t>(n);
    }
    return true;
}

std::string ordner_von(const std::string& pfad) {
    const size_t strich = pfad.rfind('/');
    return strich == std::string::npos ? "." : strich == 0 ? "/" : pfad.substr(0, strich);
}

std::string fehlertext(int nummer) { return std::strerror(nummer); }

// What joins a store's name and a program's id in its temporary names.
constexpr std::string_view temporaer_mitte = ".neu-";

// Whether `name` is one of the temporary names of the store file named `basis`:
// "BASIS.neu-PID-N", PID and N decimal digits.
bool ist_temporaerer_name(std::string_view name, std::string_view basis) {
    auto ziffern = [&name] {
        size_t n = 0;
        while (n < name.size() && name[n] >= '0' && name[n] <= '9') ++n;
        name.remove_prefix(n);
        return n > 0;
    };
    if (!name.starts_with(basis)) return false;
    name.remove_prefix(basis.size());
    if (!name.starts_with(temporaer_mitte)) return false;
    name.remove_prefix(temporaer_mitte.size());
    if (!ziffern() || !name.starts_with('-')) return false;
    name.remove_prefix(1);
    return ziffern() && name.empty();
}

// Removes what killed programs left of their saves beside the store file `ziel`:
// the regular files and links (never what a link leads to) at its temporary names.
// Only the holder of the store's lock calls it: no other program writes them then.
void reste_entfernen(const std::string& ziel) {
    const int ordner = ::open(ordner_von(ziel).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordner < 0) return;
    DIR* d = ::fdopendir(ordner);
    if (!d) {
        ::close(ordner);
        return;
    }
    const size_t strich = ziel.rfind('/');
    const std::string_view basis = std::string_view(ziel).substr(strich == std::string::npos ? 0 : strich + 1);
    std::vector<std::string> reste;
    while (const dirent* e = ::readdir(d))
        if (ist_temporaerer_name(e->d_name, basis)) reste.emplace_back(e->d_name);
    for (const std::string& name : reste) {
        struct stat st {};
        if (::fstatat(::dirfd(d), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) ::unlinkat(::dirfd(d), name.c_str(), 0);
    }
    ::closedir(d);
}

// The file a store path stands for: the path itself, or where its chain of links
// ends (a link to a file not yet there ends at that file). False for a loop.
bool link_aufloesen(const std::string& pfad, std::string& ziel) {
    ziel = pfad;
    for (int tiefe = 0; tiefe < 40; ++tiefe) {
        struct stat st {};
        if (::lstat(ziel.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::string verweis(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(ziel.c_str(), verweis.data(), verweis.size());
        if (n < 0) return true;  // gone meanwhile: the path itself
        verweis.resize(static_cast<size_t>(n));
        if (verweis.empty() || verweis.front() != '/') {
            const size_t strich = ziel.rfind('/');
            if (strich != std::string::npos) verweis = ziel.substr(0, strich + 1) + verweis;
        }
        ziel = std::move(verweis);
    }
    return false;
}

// Reads a whole file. 1: read; 0: there is none; -1: it cannot be read (`grund`).
int datei_lesen(const std::string& pfad, std::string& inhalt, std::string& grund) {
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return 0;
        grund = fehlertext(errno);
        return -1;
    }
    struct stat st {};
    int ergebnis = 1;
    if (::fstat(fd, &st) != 0) {
        grund = fehlertext(errno);
        ergebnis = -1;
    } else if (S_ISDIR(st.st_mode)) {
        grund = fehlertext(EISDIR);
        ergebnis = -1;
    } else if (!S_ISREG(st.st_mode)) {
        grund = "not a plain file";
        ergebnis = -1;
    } else {
        char puffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd, puffer, sizeof puffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                grund = fehlertext(errno);
                ergebnis = -1;
                break;
            }
            if (n == 0) break;
            inhalt.append(puffer, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    return ergebnis;
}

void nach_stderr(const std::string& zeile) { std::fprintf(stderr, "%s\n", zeile.c_str()); }

}  // namespace

std::string temporaerer_name(const std::string& ziel, int nummer) {
    return ziel + std::string(temporaer_mitte) + std::to_string(static_cast<long>(::getpid())) + "-" +
           std::to_string(nummer);
}

bool datei_ersetzen(const std::string& ziel, std::string_view text, std::string& grund) {
    std::string neu;
    int fd = -1;
    for (int nummer = 0; nummer < temporaere_namen && fd < 0; ++nummer) {
        neu = temporaerer_name(ziel, nummer);
        // Exclusive: never a file or a link that is already there, of anyone.
        fd = ::open(neu.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) {
            grund = fehlertext(errno);
            return false;
        }
    }
    if (fd < 0) {
        grund = "every temporary name is taken";
        return false;
    }
    bool ok = alles_schreiben(fd, text) && ::fsync(fd) == 0;
    if (!ok) grund = fehlertext(errno);
    if (::close(fd) != 0 && ok) {
        ok = false;
        grund = fehlertext(errno);
    }
    if (ok && std::rename(neu.c_str(), ziel.c_str()) != 0) {
        ok = false;
        grund = fehlertext(errno);
    }
    if (!ok) {
        ::unlink(neu.c_str());
        return false;
    }
    if (const int dir = ::open(ordner_von(ziel).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);  // some file systems refuse it; the rename stands either way
        ::close(dir);
    }
    return true;
}


std::string speicher_pfad(const std::string& ordner) {
    if (ordner.empty()) return "glimmo.store";
    return ordner.back() == '/' ? ordner + "glimmo.store" : ordner + "/glimmo.store";
}

speicher_datei::speicher_datei(std::string pfad, melder m)
    : pfad_(std::move(pfad)), melder_(m ? std::move(m) : melder(nach_stderr)) {
    if (!link_aufloesen(pfad_, ziel_)) {
        melde(lage::unlesbar, fehlertext(ELOOP),
              "glimmo: the store " + pfad_ + " cannot be read (" + fehlertext(ELOOP) +
                  "); this run plays on without saving");
        return;
    }
    // The lock first, so that the state read is the one this run goes on from.
    sperre_ = ::open((ziel_ + ".lock").c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool belegt = false;
    if (sperre_ >= 0 && ::flock(sperre_, LOCK_EX | LOCK_NB) != 0) {
        belegt = errno == EWOULDBLOCK;
        ::close(sperre_);
        sperre_ = -1;
    }
    // The lock held, no other program saves this store: what earlier ones left goes.
    if (sperre_ >= 0) reste_entfernen(ziel_);
    // Without a lock file (a read-only folder, a link planted there) saving goes on:
    // each save still leaves one whole state, and a failed one is said.
    std::string inhalt, grund;
    if (datei_lesen(ziel_, inhalt, grund) < 0) {
        melde(lage::unlesbar, grund,
              "glimmo: the store " + pfad_ + " cannot be read (" + grund +
                  "); this run plays on without saving");
        return;
    }
    for (auto& [schluessel, wert] : aus_text(inhalt)) schreibe(schluessel, std::move(wert));
    zuletzt_gesichert_ = std::move(inhalt);
    if (belegt)
        melde(lage::belegt, "in use by another program",
              "glimmo: the store " + pfad_ +
                  " is in use by another program; this run plays on without saving");
}

speicher_datei::~speicher_datei() {
    if (sperre_ >= 0) ::close(sperre_);
}

void speicher_datei::melde(lage neu, const std::string& grund, const std::string& zeile) {
    lage_ = neu;
    grund_ = grund;
    melder_(zeile);
}

speicher_wert speicher_datei::lies(std::string_view schluessel) const {
    auto it = werte_.find(schluessel);
    return it == werte_.end() ? speicher_wert{} : it->second;
}

void speicher_datei::schreibe(std::string_view schluessel, speicher_wert wert) {
    auto it = werte_.find(schluessel);
    if (it == werte_.end()) {
        reihenfolge_.emplace_back(schluessel);
        werte_.emplace(std::string(schluessel), std::move(wert));
    } else {
        it->second = std::move(wert);
    }
}

namespace {

void text_anhaengen(std::string& text, const std::map<std::string, speicher_wert, std::less<>>& werte,
                    const std::vector<std::string>& reihenfolge) {
    for (const std::string& schluessel : reihenfolge) {
        const auto it = werte.find(schluessel);
        if (it == werte.end()) continue;
        text += schluessel;
        text += '=';
        if (const double* d = std::get_if<double>(&it->second)) text += zahl_als_text(*d);
        else if (const std::string* s = std::get_if<std::string>(&it->second)) text += text_als_text(*s);
        text += '\n';
    }
}

}  // namespace

std::string speicher_datei::als_text(const std::map<std::string, speicher_wert, std::less<>>& werte,
                                     const std::vector<std::string>& reihenfolge) {
    std::string text;
    text_anhaengen(text, werte, reihenfolge);
    return text;
}

std::vector<std::pair<std::string, speicher_wert>> speicher_datei::aus_text(std::string_view text) {
    std::vector<std::pair<std::string, speicher_wert>> werte;
    constexpr std::string_view bom = "\xEF\xBB\xBF";  // an editor's byte-order mark
    if (text.starts_with(bom)) text.remove_prefix(bom.size());
    size_t anfang = 0;
    while (anfang < text.size()) {
        const size_t ende = text.find('\n', anfang);
        if (ende == std::string_view::npos) break;  // a line cut off counts for nothing
        std::string_view zeile = text.substr(anfang, ende - anfang);
        anfang = ende + 1;
        if (zeile.ends_with('\r')) zeile.remove_suffix(1);  // CR LF line ends
        const size_t gleich = zeile.find('=');
        if (gleich == std::string_view::npos || gleich == 0) continue;
        if (zeile.starts_with(bom)) continue;  // not a key: it would not read back at the start
        std::string schluessel(zeile.substr(0, gleich));
        const std::string_view w = zeile.substr(gleich + 1);
        if (w.empty()) {
            werte.emplace_back(std::move(schluessel), std::monostate{});
        } else if (w.front() == '"') {
            std::string t;
            if (text_lesen(w, t)) werte.emplace_back(std::move(schluessel), std::move(t));
        } else {
            double x = 0;
            auto [e, fehler] = std::from_chars(w.data(), w.data() + w.size(), x);
            if (fehler == std::errc{} && e == w.data() + w.size())
                werte.emplace_back(std::move(schluessel), x);
        }
    }
    return werte;
}

void speicher_datei::sichere() {
    if (lage_ == lage::belegt || lage_ == lage::unlesbar) return;  // said once at the start
    text_.clear();  // keeps its capacity: an ordinary flush allocates nothing
    text_anhaengen(text_, werte_, reihenfolge_);
    if (text_ == zuletzt_gesichert_) return;
    std::string grund;
    if (!datei_ersetzen(ziel_, text_, grund)) {
        if (lage_ != lage::fehlschlag)
            melde(lage::fehlschlag, grund,
                  "glimmo: cannot save the store " + pfad_ + " (" + grund +
                      "); playing on, the next flush tries again");
        return;
    }
    zuletzt_gesichert_.assign(text_);
    if (lage_ == lage::fehlschlag) melde(lage::sichert, "", "glimmo: the store " + pfad_ + " is saved again");
}

}  // namespace glimmo
