#include "platform/speicher_datei.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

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

bool alles_schreiben(int fd, const std::string& text) {
    size_t geschrieben = 0;
    while (geschrieben < text.size()) {
        const ssize_t n = ::write(fd, text.data() + geschrieben, text.size() - geschrieben);
        if (n < 0) return false;
        geschrieben += static_cast<size_t>(n);
    }
    return true;
}

std::string ordner_von(const std::string& pfad) {
    const size_t strich = pfad.rfind('/');
    return strich == std::string::npos ? "." : strich == 0 ? "/" : pfad.substr(0, strich);
}

}  // namespace

std::string speicher_pfad(const std::string& ordner) {
    if (ordner.empty()) return "glimmo.store";
    return ordner.back() == '/' ? ordner + "glimmo.store" : ordner + "/glimmo.store";
}

speicher_datei::speicher_datei(std::string pfad) : pfad_(std::move(pfad)) {
    std::ifstream datei(pfad_, std::ios::binary);
    if (!datei) return;
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    for (auto& [schluessel, wert] : aus_text(inhalt.str())) schreibe(schluessel, std::move(wert));
    zuletzt_gesichert_ = inhalt.str();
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

std::string speicher_datei::als_text(const std::map<std::string, speicher_wert, std::less<>>& werte,
                                     const std::vector<std::string>& reihenfolge) {
    std::string text;
    for (const std::string& schluessel : reihenfolge) {
        const auto it = werte.find(schluessel);
        if (it == werte.end()) continue;
        text += schluessel;
        text += '=';
        if (const double* d = std::get_if<double>(&it->second)) text += zahl_als_text(*d);
        else if (const std::string* s = std::get_if<std::string>(&it->second)) text += text_als_text(*s);
        text += '\n';
    }
    return text;
}

std::vector<std::pair<std::string, speicher_wert>> speicher_datei::aus_text(std::string_view text) {
    std::vector<std::pair<std::string, speicher_wert>> werte;
    size_t anfang = 0;
    while (anfang < text.size()) {
        const size_t ende = text.find('\n', anfang);
        if (ende == std::string_view::npos) break;  // a line cut off counts for nothing
        const std::string_view zeile = text.substr(anfang, ende - anfang);
        anfang = ende + 1;
        const size_t gleich = zeile.find('=');
        if (gleich == std::string_view::npos || gleich == 0) continue;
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
    std::string text = als_text(werte_, reihenfolge_);
    if (text == zuletzt_gesichert_) return;
    const std::string neu = pfad_ + ".neu";
    const int fd = ::open(neu.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;  // not reported: the next idle pass writes again
    const bool ok = alles_schreiben(fd, text) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || std::rename(neu.c_str(), pfad_.c_str()) != 0) {
        ::unlink(neu.c_str());
        return;
    }
    if (const int dir = ::open(ordner_von(pfad_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    zuletzt_gesichert_ = std::move(text);
}

}  // namespace glimmo
