/*
 * Turns a script into calls on one machine and prints the answers. fuehre_aus reads the lines and
 * hands each to zeile, which splits it into words, checks the arguments and then changes the
 * machine, moves time or writes name=value lines. Time moves through ein_takt, which counts ticks,
 * and through `ms`, which adds microseconds; jetzt_us joins both into the clock the machine is
 * given. Sound events gather in the devices and are taken into toene_ at the start of each line
 * and within each tick, until `sounds` prints them. The name helpers serve the help text and the
 * suggestions in error messages.
 */
#include "app/skript.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <ostream>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "machine/bedienung.h"
#include "machine/bildnamen.h"
#include "machine/feldliste.h"
#include "machine/schritte.h"
#include "platform/speicher_datei.h"

namespace glimmo {

namespace {

// Splits a line into words; a word in double quotes may hold spaces.
bool woerter(const std::string& zeile, std::vector<std::string>& aus, std::string& meldung) {
    // A carriage return counts as a blank, so scripts with CRLF line ends read the same.
    size_t i = 0;
    while (i < zeile.size()) {
        if (zeile[i] == ' ' || zeile[i] == '\t' || zeile[i] == '\r') { ++i; continue; }
        // A # starts a comment only where a word would begin: `a #b` gives one word, while `a#b`
        // stays whole.
        if (zeile[i] == '#') break;
        if (zeile[i] == '"') {
            const size_t ende = zeile.find('"', i + 1);
            if (ende == std::string::npos) { meldung = "unterminated text"; return false; }
            // The quotes stay on so that ist_text can later tell the text "12" from the number 12.
            // There is no escape, so a text cannot hold a double quote.
            aus.push_back(zeile.substr(i, ende - i + 1));  // keeps its quotes
            i = ende + 1;
            continue;
        }
        size_t j = i;
        while (j < zeile.size() && zeile[j] != ' ' && zeile[j] != '\t' && zeile[j] != '\r') ++j;
        aus.push_back(zeile.substr(i, j - i));
        i = j;
    }
    return true;
}

// Succeeds only when the number fills the whole word, so `12x` is refused. from_chars takes no
// leading plus, which is why it is skipped first.
bool zahl(const std::string& s, double& x) {
    const char* anfang = s.data();
    if (!s.empty() && s[0] == '+') ++anfang;
    auto [ende, fehler] = std::from_chars(anfang, s.data() + s.size(), x);
    return fehler == std::errc{} && ende == s.data() + s.size() && anfang != ende;
}

// Accepts a minus but no plus, and refuses a value outside the 64-bit range instead of cutting it
// off. Callers check the sign and the limits themselves.
bool ganze_zahl(const std::string& s, int64_t& n) {
    auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), n);
    return fehler == std::errc{} && ende == s.data() + s.size() && !s.empty();
}

// The length test keeps a single quote mark from counting as both its own start and end.
bool ist_text(const std::string& s) { return s.size() >= 2 && s.front() == '"' && s.back() == '"'; }


// Folds the letters A to Z alone, so the result does not depend on the locale.
std::string klein(std::string_view s) {
    std::string k(s);
    for (char& c : k)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return k;
}

// Edits from a to b (insert, remove, replace one letter).
size_t abstand(const std::string& a, const std::string& b) {
    // One row of the edit table is enough: before row i is worked out, zeile[j] holds the distance
    // from the first i-1 letters of a to the first j letters of b. From "ab" to "b" the row goes
    // from 0 1 to 1 1 to 2 1, so the distance is 1.
    std::vector<size_t> zeile(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) zeile[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = zeile[0];
        zeile[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // The old value must be saved before it is overwritten, because it is the diagonal
            // neighbour of the next column.
            const size_t oben = zeile[j];
            zeile[j] = std::min({zeile[j] + 1, zeile[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = oben;
        }
    }
    return zeile[b.size()];
}

// The names nearest to a name that is not among them, at most `hoechstens`,
// the fewest letters apart first: a few letters apart, or one holding the
// other, case aside.
std::vector<std::string_view> naechste(std::string_view name, const std::vector<std::string_view>& namen,
                                       size_t hoechstens) {
    const std::string gesucht = klein(name);
    std::vector<std::pair<size_t, std::string_view>> nah;
    for (const std::string_view n : namen) {
        const std::string k = klein(n);
        const size_t d = abstand(gesucht, k);
        // The shorter name needs at least three letters; otherwise a word of one or two letters
        // would match nearly every longer name that contains it.
        const bool enthalten = std::min(k.size(), gesucht.size()) >= 3 &&
                               (k.find(gesucht) != std::string::npos || gesucht.find(k) != std::string::npos);
        // The allowed distance grows with the typed name: 4 letters allow 1 edit, 9 letters allow
        // 3. A contained name passes at any distance but is still sorted by it.
        if (enthalten || d <= std::max<size_t>(1, gesucht.size() / 3)) nah.emplace_back(d, n);
    }
    // The stable sort keeps names of equal distance in the order of the list, so the same typing
    // error gives the same suggestion each time.
    std::stable_sort(nah.begin(), nah.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (!nah.empty() && nah[0].first == 0) hoechstens = 1;  // it differs only in case
    std::vector<std::string_view> aus;
    for (size_t i = 0; i < nah.size() && i < hoechstens; ++i) aus.push_back(nah[i].second);
    return aus;
}

// The last joiner is the caller's: three names with " or " give "A, B or C", and with ", " a plain
// list. A single name gets no joiner.
std::string aufzaehlung(const std::vector<std::string_view>& namen, std::string_view letztes_bindewort) {
    std::string text;
    for (size_t i = 0; i < namen.size(); ++i) {
        if (i > 0) text += i + 1 == namen.size() ? letztes_bindewort : std::string_view(", ");
        text += namen[i];
    }
    return text;
}

// "; did you mean A or B?" for the nearest names, "" when none is near.
std::string vorschlag(std::string_view name, const std::vector<std::string_view>& namen) {
    const auto nah = naechste(name, namen, 3);
    return nah.empty() ? std::string() : "; did you mean " + aufzaehlung(nah, " or ") + "?";
}

std::vector<std::string_view> handler_namen() {
    std::vector<std::string_view> namen;
    for (const klick_handler& h : klick_handler_liste()) namen.push_back(h.name);
    return namen;
}

std::vector<std::string_view> steuerungs_namen() {
    std::vector<std::string_view> namen;
    for (const zeiger_steuerung& z : zeiger_steuerungen()) namen.push_back(z.name);
    return namen;
}

// The names `set` takes; `print` takes these and the sound levels below.
std::vector<std::string_view> feld_namen() {
    std::vector<std::string_view> namen;
    for (const feld_eintrag& f : feldliste()) namen.push_back(f.name);
    return namen;
}

constexpr std::string_view pegel_name = "gesamtlautstaerke";  // the master volume

// The names only `print` takes: the master volume and each sound's own volume.
const std::vector<std::string>& nur_print_namen() {
    // Built at the first call and kept for the rest of the program, so the string_views that
    // kein_feld takes of these names stay valid.
    static const std::vector<std::string> namen = [] {
        std::vector<std::string> n{std::string(pegel_name)};
        for (const std::string_view k : klang_namen) n.push_back("w_" + std::string(k));
        return n;
    }();
    return namen;
}

// `set` passes false, so it is never offered a volume name that only `print` can read.
std::string kein_feld(std::string_view name, bool auch_print) {
    std::vector<std::string_view> namen = feld_namen();
    if (auch_print)
        for (const std::string& n : nur_print_namen()) namen.push_back(n);
    return "no field named " + std::string(name) + vorschlag(name, namen) + " (`fields` lists them all)";
}

// The commands of a script, as the help shows them.
struct befehl_hilfe {
    std::string_view aufruf;
    std::string_view bedeutung;
};

// Only the help reads this table; zeile compares the command words itself. A new command or a
// changed argument therefore has to be entered in both places.
constexpr befehl_hilfe befehle[] = {
    {"seed N", "seed the random source"},
    {"zufall U...", "queue values in [0, 1) for the next draws, before the seeded source"},
    {"set FIELD VALUE", "set a field: a number (counters without the mask) or a \"text\""},
    {"press HANDLER", "run a click handler, between ticks, as a click would"},
    {"pointer press|move|release CONTROL [X]", "a pointer event on a control; X: how far along a slider"},
    {"tick [N]", "N ticks (default 1), a thirtieth of a second each"},
    {"ms N", "advance the clock N ms, running the timers then due"},
    {"until STEP [MAX]", "tick until a tick enters STEP (at least once, at most MAX ticks,\n"
                         "default 100000); exit 3 when it does not, or the machine halts"},
    {"wait [MS]", "a web edition: wait at most MS ms (default 10000) of real time for\n"
                  "the requests in flight; the simulated clock stands still"},
    {"step", "step= (the current step) and entered= (steps entered so far)"},
    {"print FIELD...", "the fields' values (counters without the mask)"},
    {"fields", "every field name: field= for set and print, print_only= for print"},
    {"lamp NAME...", "on or off: the lamp's lit twin in view or not"},
    {"shown NAME...", "shown or hidden, for any picture on the face"},
    {"frame NAME...", "a clip's current frame"},
    {"sounds", "the sound events since the last call: play=, loop=, stop=all, master=;\n"
               "of a longer stretch than 65536 events only the newest 65536, after\n"
               "dropped=K (how many older ones are not kept)"},
    {"store", "every key of the local store as key=value"},
    {"trace on|off", "while on, trace=N OWNER ROLE for every step N entered (as --steps names it)"},
};

static_assert(kopflos_lauf::sounds_platz == 65536, "the help of `sounds` names the limit");

// Names joined by commas, in lines of at most 80 letters, each indented by two.
std::string namensblock(const std::vector<std::string_view>& namen) {
    std::string text;
    size_t breite = 0;  // of the line being written
    for (size_t i = 0; i < namen.size(); ++i) {
        // The length counts the comma that follows, which the last name does not have, so a comma
        // cannot push a line past its limit.
        const size_t laenge = namen[i].size() + (i + 1 < namen.size() ? 1 : 0);
        // The extra 1 is the space before the name. The test on `breite` lets a name too long for
        // any line stand alone instead of leaving an empty line before it.
        if (breite > 0 && breite + 1 + laenge > 80) {
            text += '\n';
            breite = 0;
        }
        // Only one space is written here; the one put before every name makes the second of the
        // indent. A first name of 10 letters with its comma brings `breite` to 1 + 1 + 11 = 13.
        if (breite == 0) {
            text += ' ';
            breite = 1;
        }
        (text += ' ') += namen[i];
        if (i + 1 < namen.size()) text += ',';
        breite += 1 + laenge;
    }
    if (breite > 0) text += '\n';
    return text;
}

}  // namespace

std::string kopflos_lauf::befehle_hilfe() {
    // A command longer than its column has its meaning on the next line.
    constexpr size_t spalte = 20;
    std::string text = "Commands, one a line (# starts a comment):\n";
    for (const befehl_hilfe& b : befehle) {
        (text += "  ") += b.aufruf;
        // The 2 is the indent already written. `seed N` has 6 letters and gets 12 spaces to reach
        // column 20; a command of 18 letters would leave no gap, so it already moves its meaning
        // to the next line.
        if (b.aufruf.size() + 2 >= spalte) (text += '\n').append(spalte, ' ');
        else text.append(spalte - 2 - b.aufruf.size(), ' ');
        for (const char c : b.bedeutung) {
            text += c;
            if (c == '\n') text.append(spalte, ' ');
        }
        text += '\n';
    }
    text += "Click handlers of this build (press):\n" + namensblock(handler_namen());
    text += "Pointer controls of this build (pointer):\n" + namensblock(steuerungs_namen());
    text += "Fields: the command `fields` lists them all. print also takes ";
    (text += pegel_name) += " (the master\nvolume) and w_SOUND (a sound's own volume, e.g. w_coinse).\n";
    return text;
}

void schritt_nennen(std::ostream& aus, int32_t n) {
    // The step number is the index itself and is not checked, so n must lie within the plan. An
    // empty owner marks a waiting step.
    const schritt_herkunft& h = der_schrittplan().herkunft()[static_cast<size_t>(n)];
    if (h.eigner.empty()) {
        aus << "- warteschritt";
        return;
    }
    aus << h.eigner << ' ' << h.rolle;
    if (h.k >= 0) aus << '[' << h.k << ']';
}

void schritte_auflisten(std::ostream& aus) {
    const auto& herkunft = der_schrittplan().herkunft();
    // The count starts at 1 because entry 0 of the list belongs to no listed step.
    for (int32_t n = 1; n <= schritt_anzahl; ++n) {
        const schritt_herkunft& h = herkunft[static_cast<size_t>(n)];
        aus << n << ' ';
        schritt_nennen(aus, n);
        if (h.eigner.empty()) aus << " -";
        else aus << ' ' << h.datei;
        // A line number of 0 means that none is known, and the path then stands alone.
        if (h.zeile != 0) aus << ':' << h.zeile;
        aus << '\n';
    }
}

kopflos_lauf::kopflos_lauf(std::map<std::string, std::string, std::less<>> parameter,
                           const std::string& store_datei, netz_anschluss netz)
    : netz_(std::move(netz)) {
    geraete_.host.parameter = std::move(parameter);
    // The member owns the store file for the whole run. automat_ is declared after it and after
    // the devices, so the machine is destroyed before what it was built on.
    if (!store_datei.empty()) datei_ = std::make_unique<speicher_datei>(store_datei);
    speicher& sp = datei_ ? *datei_ : static_cast<speicher&>(geraete_.speicher_);
    // The cast gives both branches the same base type, so the reference binds to the chosen object
    // itself. The service behind netz_.dienst is not owned here and must outlive this run.
    http_dienst& http = netz_.dienst ? *netz_.dienst : static_cast<http_dienst&>(geraete_.http);
    automat_ = std::make_unique<automat>(
        plattform{geraete_.ton, geraete_.zufall, sp, http, geraete_.host});
}

// Empties the queue completely, so several requests that finished together all reach the machine
// before its next step. ein_takt and `wait` both call it.
void kopflos_lauf::antworten_zustellen() {
    http_dienst& http = automat_->geraete().http;
    http_antwort antwort;
    while (http.abholen(antwort)) automat_->http_fertig(antwort);
}

int64_t kopflos_lauf::jetzt_us() const {
    // Multiplying before dividing keeps the rounding from adding up: ticks 1, 2 and 3 give 33333,
    // 66666 and 100000 microseconds, and 30 ticks give exactly one second.
    return takte_ * 1'000'000 / takte_pro_sekunde + extra_us_;
}

// The order matters: finished replies come first so that this tick can use them, then the step
// runs, and only then does the clock move on. The result is the step entered, or 0 when the tick
// entered none.
int32_t kopflos_lauf::ein_takt(std::ostream& aus) {
    antworten_zustellen();
    const int32_t schritt = automat_->takt();
    if (!geraete_.ton.ereignisse.empty()) toene_.nimm(geraete_.ton.ereignisse);
    if (trace_ && schritt != 0) {
        aus << "trace=" << schritt << ' ';
        schritt_nennen(aus, schritt);
        aus << '\n';
    }
    ++takte_;
    // Sounds made by this call come after the collection above, so they wait in the devices for
    // the next tick or the next line.
    automat_->uhr(jetzt_us());
    return schritt;
}

int kopflos_lauf::fuehre_aus(std::istream& skript, std::ostream& aus, std::ostream& fehler) {
    std::string text;
    int nummer = 0;
    while (std::getline(skript, text)) {
        // Blank lines and comments count too, so the number in a message matches the line in the
        // script file.
        ++nummer;
        std::string meldung;
        const int ende = zeile(text, aus, meldung);
        // The machine quit: the run ends here, as the game host closes.
        if (ende == ende_ok && beendet()) {
            aus << "quit=1\n";
            return ende_ok;
        }
        if (ende == ende_zeile) {
            // Flushed first so that the output of the lines before appears ahead of the error when
            // both streams end in the same place.
            aus.flush();
            fehler << "glimmo-headless: line " << nummer << ": " << meldung << '\n';
            return ende;
        }
        if (ende == ende_until) {
            aus.flush();
            fehler << "glimmo-headless: line " << nummer << ": " << meldung << '\n';
            return ende;
        }
    }
    return ende_ok;
}

// Fills `meldung` only when it returns something other than ende_ok. It does not ask whether the
// machine has already quit; fuehre_aus does that after each line.
int kopflos_lauf::zeile(const std::string& text, std::ostream& aus, std::string& meldung) {
    std::vector<std::string> w;
    // What the lines before made sound between ticks joins the held events.
    if (!geraete_.ton.ereignisse.empty()) toene_.nimm(geraete_.ton.ereignisse);
    if (!woerter(text, w, meldung)) return ende_zeile;
    if (w.empty()) return ende_ok;
    const std::string& befehl = w[0];
    const size_t n = w.size() - 1;
    automat& a = *automat_;

    // Sets the message and gives the exit code in one expression, so every refusal below can be a
    // single return.
    auto falsch = [&](std::string m) { meldung = std::move(m); return ende_zeile; };

    if (befehl == "seed") {
        int64_t s;
        if (n != 1 || !ganze_zahl(w[1], s)) return falsch("usage: seed N");
        // A negative seed is allowed and wraps around: -1 becomes the largest 64-bit value.
        geraete_.zufall.saat(static_cast<uint64_t>(s));
    } else if (befehl == "zufall") {
        if (n == 0) return falsch("usage: zufall U...");
        for (size_t i = 1; i <= n; ++i) {
            double u;
            // Written as a negated range so that NaN, which from_chars accepts, is refused too:
            // both comparisons are false for it.
            if (!zahl(w[i], u) || !(u >= 0 && u < 1)) return falsch("zufall: not in [0, 1): " + w[i]);
            geraete_.zufall.einreihen(u);
        }
    } else if (befehl == "set") {
        if (n != 2) return falsch("usage: set FIELD VALUE");
        const feld_eintrag* f = finde_feld(w[1]);
        if (!f) return falsch(kein_feld(w[1], false));
        double x;
        // The quotes alone choose the text form, so "12" in quotes is set as a text even though it
        // reads as a number. They are cut off before the field gets it.
        if (ist_text(w[2])) {
            if (!feld_setzen(a, *f, w[2].substr(1, w[2].size() - 2)))
                return falsch(w[1] + " does not take a text");
        } else if (zahl(w[2], x)) {
            if (!feld_setzen(a, *f, x)) return falsch(w[1] + " does not take a number");
        } else {
            return falsch("set: not a number or a text in double quotes: " + w[2]);
        }
    } else if (befehl == "press") {
        if (n != 1) return falsch("usage: press HANDLER");
        // The handler runs at once, with no tick and no change of the clock. What it sounds is
        // collected when the next line starts.
        for (const klick_handler& h : klick_handler_liste())
            if (h.name == w[1]) { h.fn(a); return ende_ok; }
        return falsch("no click handler named " + w[1] + " in this build" + vorschlag(w[1], handler_namen()) +
                      " (handlers: " + aufzaehlung(handler_namen(), ", ") + ")");
    } else if (befehl == "pointer") {
        if (n < 2 || n > 3) return falsch("usage: pointer press|move|release CONTROL [X]");
        // Without X the control gets 0, and all three kinds of event are handed this value.
        double x = 0;
        if (n == 3 && !zahl(w[3], x)) return falsch("pointer: not a number: " + w[3]);
        const std::string& art = w[1];
        if (art != "press" && art != "move" && art != "release")
            return falsch("pointer: press, move or release, not " + art);
        for (const zeiger_steuerung& z : zeiger_steuerungen()) {
            if (z.name != w[2]) continue;
            (art == "press" ? z.druecken : art == "move" ? z.ziehen : z.loslassen)(a, x);
            return ende_ok;
        }
        return falsch("no pointer control named " + w[2] + " in this build" +
                      vorschlag(w[2], steuerungs_namen()) + " (controls: " +
                      aufzaehlung(steuerungs_namen(), ", ") + ")");
    } else if (befehl == "tick") {
        int64_t k = 1;
        if (n > 1 || (n == 1 && (!ganze_zahl(w[1], k) || k < 0))) return falsch("usage: tick [N]");
        // Asked before every tick, so a machine that quits midway ends the line early, and still
        // as a success. `tick 0` is allowed and does nothing.
        for (int64_t i = 0; i < k && !beendet(); ++i) ein_takt(aus);
    } else if (befehl == "ms") {
        int64_t ms;
        // The limit keeps the step to microseconds in range: 10^12 ms become 10^15, far below the
        // 64-bit maximum.
        if (n != 1 || !ganze_zahl(w[1], ms) || ms < 0 || ms > 1'000'000'000'000)
            return falsch("usage: ms N (0 to 10^12)");
        // Kept apart from the tick count, so the added time shifts all later ticks alike: 3 ticks
        // and `ms 50` make 100000 + 50000 = 150000 microseconds.
        extra_us_ += ms * 1000;
        a.uhr(jetzt_us());
    } else if (befehl == "wait") {
        int64_t ms = 10000;
        if (n > 1 || (n == 1 && (!ganze_zahl(w[1], ms) || ms < 0 || ms > 600000)))
            return falsch("usage: wait [MS]");
        // The result is not used: whatever has finished by then is delivered below, even if the
        // wait ran out. Without a wait function the line goes straight on to the delivery.
        if (netz_.warte) netz_.warte(static_cast<int32_t>(ms));
        antworten_zustellen();
    } else if (befehl == "until") {
        int64_t ziel, grenze = 100000;
        if (n < 1 || n > 2 || !ganze_zahl(w[1], ziel) || (n == 2 && !ganze_zahl(w[2], grenze)))
            return falsch("usage: until STEP [MAX]");
        // Ruling out 0 also matters for the loop, since ein_takt returns 0 for a tick without a
        // step and that must not count as a hit.
        if (ziel < 1 || ziel > schritt_anzahl) return falsch("until: no step " + w[1]);
        // The limit is raised to at least one tick, and the current step is not looked at first. A
        // machine already standing in the wanted step therefore has to enter it again.
        for (int64_t i = 0; i < std::max<int64_t>(grenze, 1) && !beendet(); ++i) {
            // Tested before the halt, so a tick that enters the wanted step and halts there still
            // succeeds.
            if (ein_takt(aus) == ziel) return ende_ok;
            // Nothing starts a halted sequence again: no tick will enter the step.
            if (a.angehalten()) {
                meldung = "until " + w[1] + ": the machine halted at step " + std::to_string(a.schritt());
                return ende_until;
            }
        }
        // Quitting is not a failure of `until`: with ende_ok returned, fuehre_aus prints the
        // quit=1 line and ends the run.
        if (beendet()) return ende_ok;
        meldung = "until " + w[1] + ": not entered within " + std::to_string(grenze) + " ticks";
        return ende_until;
    } else if (befehl == "step") {
        if (n != 0) return falsch("usage: step");
        aus << "step=" << a.schritt() << '\n' << "entered=" << a.eingetreten() << '\n';
    } else if (befehl == "print") {
        if (n == 0) return falsch("usage: print FIELD...");
        // Collected first and written only when every name was found, so a wrong third name leaves
        // no half answer for the first two.
        std::ostringstream puffer;
        for (size_t i = 1; i <= n; ++i) {
            // Real fields are looked up first, so a field would win over a volume of the same
            // name.
            if (const feld_eintrag* f = finde_feld(w[i])) {
                puffer << w[i] << '=' << feld_text(a, *f) << '\n';
            } else if (w[i] == pegel_name) {
                puffer << w[i] << '=' << zahl_text(a.toene().pegel()) << '\n';
            } else if (auto k = w[i].starts_with("w_") ? klang_von(w[i].substr(2)) : std::nullopt) {
                puffer << w[i] << '=' << zahl_text(a.toene().w(*k)) << '\n';
            } else {
                return falsch(kein_feld(w[i], true));
            }
        }
        aus << puffer.str();
    } else if (befehl == "lamp" || befehl == "shown" || befehl == "frame") {
        if (n == 0) return falsch("usage: " + befehl + " NAME...");
        std::ostringstream puffer;
        for (size_t i = 1; i <= n; ++i) {
            // `lamp` asks for the lit twin, so NAME is looked up as NAME_on, while the answers and
            // messages keep the name as typed.
            const std::string name = befehl == "lamp" ? w[i] + "_on" : w[i];
            // A picture by the name the machine gives it (several share one asset),
            // else the picture of that asset made last.
            bild_nr nr = bild_mit_namen(a, name);
            if (nr == kein_bild)
                if (const auto id = bild_von(name)) nr = a.bilder().letztes_von(*id);
            if (nr == kein_bild)
                return falsch((befehl == "lamp" ? "no lamp named " : "no picture named ") + w[i] +
                              " on the face");
            if (befehl == "frame") {
                // Pictures that are not clips have no frame, and for them the whole line is
                // refused.
                const clip* c = a.clip_von(nr);
                if (!c) return falsch(w[i] + " is not a clip");
                puffer << w[i] << '=' << c->frame() << '\n';
            } else if (befehl == "lamp") {
                puffer << w[i] << '=' << (a.bilder().gezeigt(nr) ? "on" : "off") << '\n';
            } else {
                puffer << w[i] << '=' << (a.bilder().gezeigt(nr) ? "shown" : "hidden") << '\n';
            }
        }
        aus << puffer.str();
    } else if (befehl == "sounds") {
        if (n != 0) return falsch("usage: sounds");
        if (toene_.verworfen() > 0) aus << "dropped=" << toene_.verworfen() << '\n';
        // The start of this call has already collected what the lines before sounded, so the list
        // reaches up to this line. The count of dropped events stands first because they are older
        // than all that follow.
        toene_.fuer_jedes([&](const kopflos::ton_ereignis& t) { aus << kopflos::ton_text(t) << '\n'; });
        toene_.leeren();  // only what is not printed yet is kept
    } else if (befehl == "store") {
        if (n != 0) return falsch("usage: store");
        // Reached through the machine's devices, so this is the store the constructor chose, the
        // file or the one in memory.
        const speicher& sp = automat_->geraete().speicher_;
        for (const std::string& schluessel : sp.schluessel()) {
            const speicher_wert wert = sp.lies(schluessel);
            aus << schluessel << '=';
            // A value that is neither a number nor a text prints as the key with nothing after the
            // equals sign. Texts appear without quotes.
            if (const double* d = std::get_if<double>(&wert)) aus << zahl_text(*d);
            else if (const std::string* s = std::get_if<std::string>(&wert)) aus << *s;
            aus << '\n';
        }
    } else if (befehl == "fields") {
        if (n != 0) return falsch("usage: fields");
        for (const feld_eintrag& f : feldliste()) aus << "field=" << f.name << '\n';
        for (const std::string& name : nur_print_namen()) aus << "print_only=" << name << '\n';
    } else if (befehl == "trace") {
        if (n != 1 || (w[1] != "on" && w[1] != "off")) return falsch("usage: trace on|off");
        // Read by ein_takt, so it takes effect from the next tick on and stays until it is
        // switched again.
        trace_ = w[1] == "on";
    } else {
        // Command words must match exactly, so `Tick` or a quoted "tick" ends up here as well.
        return falsch("unknown command " + befehl);
    }
    return ende_ok;
}

}  // namespace glimmo
