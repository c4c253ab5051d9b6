/*
 * Holds the German source texts of a help page for teachers as compile-time data, with nothing
 * here that runs. A surface shows the title, walks kTeacherSections in array order and looks up
 * each heading and paragraph by its context and German text. It then adds the list of keys under a
 * heading of its own, with the words in the key names exchanged through kKeyWords. Since the
 * German text is itself the lookup key, rewording it here also calls for a new entry in the
 * translations.
 */
#pragma once

#include <array>

#include "content/ObjectCatalogue.h"

namespace relcam {

// The teachers' page ("Hilfe" → "Für Lehrkräfte"): its sections in order,
// each a heading and its paragraphs, German, translated in
// kTeacherGuideContext by the window and the page. The keys' section is
// not here: each surface lists keys::kKeyBindings under kTeacherKeysHeading.
struct TeacherSection {
    // German source text, not yet translated: whoever shows it does the lookup. It points to a
    // string literal, so nobody has to free it.
    const char* heading;
    // Texts come first and nulls fill the rest, so a reader can stop at the first null. It must
    // also stop at the array's end: the 45-minute plan uses all six places and has no null after
    // it. A seventh paragraph needs a larger array.
    std::array<const char*, 6> paragraphs;  // unused ones null
};

// Has to match the first argument of every QT_TRANSLATE_NOOP below, letter for letter, or the
// lookup finds nothing and the German text stays. The macros repeat it as a literal because Qt's
// extraction tool reads the source text and does not resolve a constant.
inline constexpr const char* kTeacherGuideContext = "relcam::TeacherGuide";

inline constexpr const char* kTeacherGuideTitle =
    QT_TRANSLATE_NOOP("relcam::TeacherGuide", "Für Lehrkräfte");
// Kept apart from kTeacherSections, so a surface that only walks the sections shows neither this
// heading nor the keys.
inline constexpr const char* kTeacherKeysHeading =
    QT_TRANSLATE_NOOP("relcam::TeacherGuide", "Tasten");

// The keys' words as a reader's keyboard names them, for the keys' list:
// each portable word of keys::kKeyBindings' names (a whole word between
// "+") and its caption; keys named by their character stay as they are.
// Keys of one action share one line.
struct KeyWord {
    // Compared with the key names, never shown in translation, and therefore not marked with
    // QT_TRANSLATE_NOOP. It must keep the spelling the bindings use.
    const char* portable;
    // The German caption, again a lookup key for the translation rather than the final text in
    // other languages.
    const char* caption;
};
// Matching whole words between the "+" signs turns a name such as "Ctrl+PgDown" into "Strg+Bild
// ab", while a word without an entry passes through unchanged. The size is written out: raise it
// with a new entry, because a count larger than the list would leave null pointers at the end.
inline constexpr std::array<KeyWord, 5> kKeyWords{{
    {"Space", QT_TRANSLATE_NOOP("relcam::TeacherGuide", "Leertaste")},
    {"PgDown", QT_TRANSLATE_NOOP("relcam::TeacherGuide", "Bild ab")},
    {"PgUp", QT_TRANSLATE_NOOP("relcam::TeacherGuide", "Bild auf")},
    {"Ctrl", QT_TRANSLATE_NOOP("relcam::TeacherGuide", "Strg")},
    {"Shift", QT_TRANSLATE_NOOP("relcam::TeacherGuide", "Umschalt")},
}};

// Neighbouring literals join into one paragraph and one lookup key, so each piece needs its own
// space at the break. The numbers are plain text and do not follow the program's constants: when
// speeds, distances, labels or lessons change, these sentences have to be changed by hand. The
// round values can be checked: 0.8 c gives gamma = 1 / sqrt(1 - 0.64) = 5/3, and 0.6 c gives the
// ratio sqrt(1.6 / 0.4) = 2 while approaching and 1/2 while receding.
inline constexpr std::array<TeacherSection, 5> kTeacherSections{{
    {QT_TRANSLATE_NOOP("relcam::TeacherGuide", "Lernziele"),
     {QT_TRANSLATE_NOOP(
          "relcam::TeacherGuide",
          "Die Schülerinnen und Schüler unterscheiden, was gemessen wird (alle Punkte "
          "zur selben Laborzeit: die Lorentz-Kontraktion), von dem, was eine Kamera "
          "sieht (Licht, das zu verschiedenen Zeiten ausgesandt wurde)."),
      QT_TRANSLATE_NOOP(
          "relcam::TeacherGuide",
          "Sie erklären mit der Laufzeit des Lichts, warum ein sich näherndes Objekt "
          "gedehnt und ein sich entfernendes gestaucht erscheint und warum senkrechte "
          "Linien gebogen erscheinen."),
      QT_TRANSLATE_NOOP("relcam::TeacherGuide",
                        "Sie erkennen die scheinbare Drehung eines Würfels als Folge der "
                        "Lichtlaufzeit, nicht als Verformung."),
      QT_TRANSLATE_NOOP("relcam::TeacherGuide",
                        "Sie lesen Kamerazeit und Aussendezeit ab und begründen, dass die Ankunft "
                        "des Lichts nicht das Ereignis ist."),
      nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("relcam::TeacherGuide", "Ein Ablauf für 45 Minuten"),
     {QT_TRANSLATE_NOOP("relcam::TeacherGuide",
                        "0–5 min: Einstieg mit der Info-Seite und der Frage, was eine Kamera von "
                        "einem Fahrrad bei 0,8 c aufnimmt."),
      QT_TRANSLATE_NOOP("relcam::TeacherGuide",
                        "5–15 min: Lektion 1 am Projektor. Erst sammelt die Klasse ihre "
                        "Vorhersagen, dann läuft die Vorbeifahrt in Zeitlupe, dann die Erklärung."),
      QT_TRANSLATE_NOOP("relcam::TeacherGuide",
                        "15–25 min: Lektion 2. Danach das Vergleichsbild auf „Nur Lichtlaufzeit“ "
                        "stellen: Dehnung und Stauchung kommen von der Lichtlaufzeit."),
      QT_TRANSLATE_NOOP("relcam::TeacherGuide",
                        "25–35 min: Lektion 3 in Partnerarbeit auf den eigenen Geräten, mit dem "
                        "Lineal; das Arbeitsblatt („Arbeitsblatt …“) hält die Werte fest."),
      QT_TRANSLATE_NOOP("relcam::TeacherGuide",
                        "35–42 min: Lektion 4 am Projektor: der Würfel und seine hintere "
                        "Seitenfläche."),
      QT_TRANSLATE_NOOP(
          "relcam::TeacherGuide",
          "42–45 min: Sicherung in einem Satz: Eine Kamera zeigt jeden Punkt dort, wo "
          "er war, als sein Licht losflog.")}},
    {QT_TRANSLATE_NOOP("relcam::TeacherGuide", "Fehlvorstellungen, die die Bilder aufgreifen"),
     {QT_TRANSLATE_NOOP(
          "relcam::TeacherGuide",
          "„Man sieht die Lorentz-Kontraktion.“ Gemessen ist das Objekt gleichmäßig "
          "verkürzt (Ansicht „Nur Lorentz-Kontraktion“); die Kamera sieht es gedehnt, "
          "gestaucht, gebogen oder gedreht."),
      QT_TRANSLATE_NOOP(
          "relcam::TeacherGuide",
          "„Ein Ereignis geschieht, wenn sein Licht ankommt.“ Die Anzeige „Licht "
          "ausgesandt bei t“ nennt für jeden Punkt des Kamerabilds, wann sein Licht "
          "das Objekt verließ: früher als die Kamerazeit, und umso früher, je weiter der Punkt "
          "entfernt ist."),
      QT_TRANSLATE_NOOP("relcam::TeacherGuide",
                        "„Die Animation zeigt, wie lange die Vorbeifahrt dauert.“ Jeder Lauf hat "
                        "gleich viele Bilder, wie schnell das Objekt auch ist; die Kamerazeit t in "
                        "den Anzeigen ist die physikalische Zeit, Tempo verlangsamt nur das "
                        "Abspielen."),
      nullptr, nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("relcam::TeacherGuide", "Empfohlene Einstellungen"),
     {QT_TRANSLATE_NOOP("relcam::TeacherGuide",
                        "Am Projektor: Präsentation (F11), Tempo ¼× oder ⅛× und „Lückenlos“, damit "
                        "keine Lücken im gedehnten Bild als Physik gelesen werden."),
      QT_TRANSLATE_NOOP("relcam::TeacherGuide",
                        "Runde Zahlen: Bei 0,8 c ist γ = 5/3, gemessen also 0,6 der Länge; bei "
                        "0,6 c ist γ = 1,25 und das Verhältnis weit vor und weit hinter der Kamera "
                        "2 und 1/2."),
      QT_TRANSLATE_NOOP(
          "relcam::TeacherGuide",
          "Körper brauchen Abstand: der Würfel mindestens 81 Pixel, der Globus 141, "
          "die Pfosten 21. Für die scheinbare Drehung lässt "
          "sich die Kamera bei Körpern bis 10000 Pixel weit stellen; wer einen Körper "
          "wählt, bekommt 5000, und Lektion 4 nutzt das: Dort liegt der Würfel bei "
          "0,6 c mit rund 36° nahe am Grenzfall arcsin 0,6 = 36,9°."),
      nullptr, nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("relcam::TeacherGuide", "Die Seite auf die Geräte der Klasse"),
     {QT_TRANSLATE_NOOP("relcam::TeacherGuide",
                        "Das ganze Programm gibt es auch als eine Datei für den Browser: "
                        "relcam.html im Ordner dist. Sie braucht keine Installation, keinen Server "
                        "und kein Netz und läuft auf Computern, Chromebooks, Tablets und Handys."),
      QT_TRANSLATE_NOOP("relcam::TeacherGuide",
                        "Verteilen: auf die Lernplattform oder ein Schullaufwerk legen, per "
                        "USB-Stick kopieren oder als Anhang schicken. Auf dem Gerät die Datei "
                        "speichern und im Browser öffnen; sie fragt nichts aus dem Netz ab."),
      nullptr, nullptr, nullptr, nullptr}},
}};

}  // namespace relcam
