#pragma once

#include <array>
#include <string_view>

#include "content/ObjectCatalogue.h"
#include "lesson/Setting.h"
#include "simulation/Controls.h"

namespace relcam {

// One guided lesson: the settings it starts from (set through the lesson
// model, so every surface shows them), the question the class answers
// before the run, what to look for while it plays and the explanation
// after it. Texts in German, translated in kGuidedLessonContext by the
// window and the page.
struct GuidedLesson {
    // The page's and the tests' key.
    std::string_view name;
    const char* title;
    const char* prediction;
    const char* lookFor;
    const char* explanation;
    // kObject (a picture of the catalogue) or kSolid, and its index.
    Setting objectKind;
    int object;
    // Setting values as the controls hold them (lesson/Setting.h).
    int speed;
    int distance;
    int view;
    int comparison;
    int comparisonView;
    int sampling;
    int tempo;
};

inline constexpr const char* kGuidedLessonContext = "relcam::GuidedLesson";

// Indices of the settings the lessons use, named where they are chosen.
namespace lessonvalues {
inline constexpr int kBike = 0;
inline constexpr int kCar = 1;
inline constexpr int kRodsVertical = 2;
inline constexpr int kDie = 0;
inline constexpr int kCameraView = 0;
inline constexpr int kContractionView = 1;
inline constexpr int kEighthTempo = 3;
inline constexpr int kQuarterTempo = 2;
// v/c = 0.6: gamma = 1.25, and the far-field stretch factors come out
// round: sqrt((1 + b)/(1 - b)) = 2 approaching, 1/2 receding.
inline constexpr int kRoundFactorSpeed = 60;
// The die shows its apparent rotation best seen from far away, where the
// rays to its faces are nearly parallel: the distance a solid gets when it
// is chosen. There, at 0.6 c, the centred die's faces measure 129 and 95 of
// its 160 pixels (36.2 degrees), against e/gamma = 128, beta e = 96 and
// arcsin 0.6 = 36.9 degrees for a small die infinitely far away; at 0.8 c a
// run there ends before the die appears past the camera.
inline constexpr int kDieLessonDistance = controls::kSolidDistanceChosen;
}  // namespace lessonvalues

inline constexpr std::array<GuidedLesson, 4> kGuidedLessons{{
    {"camera", QT_TRANSLATE_NOOP("relcam::GuidedLesson", "1 Was die Kamera sieht"),
     QT_TRANSLATE_NOOP("relcam::GuidedLesson",
                       "Das Fahrrad fährt mit 0,8 c an der Kamera vorbei. Wird es länger oder "
                       "kürzer aussehen, während es sich nähert? Und während es sich entfernt?"),
     QT_TRANSLATE_NOOP("relcam::GuidedLesson",
                       "Vergleicht die Länge des Fahrrads im Kamerabild mit dem Fahrrad in Ruhe "
                       "darunter: erst, solange es von links kommt, dann, wenn es rechts "
                       "davonfährt."),
     QT_TRANSLATE_NOOP("relcam::GuidedLesson",
                       "Beim Nähern erscheint das Fahrrad gedehnt, beim Entfernen gestaucht: Die "
                       "Kamera nimmt in einem Augenblick Licht auf, das von den weiter entfernten "
                       "Punkten früher losgeflogen ist, als das Fahrrad noch weiter zurück war."),
     Setting::kObject, lessonvalues::kBike, controls::kSpeedInitial, controls::kDistanceInitial,
     lessonvalues::kCameraView, 0, lessonvalues::kContractionView, 1, lessonvalues::kEighthTempo},
    {"measured", QT_TRANSLATE_NOOP("relcam::GuidedLesson", "2 Gemessen oder gesehen?"),
     QT_TRANSLATE_NOOP("relcam::GuidedLesson",
                       "Mit Uhren im Labor gemessen sind die Stäbe bei 0,8 c auf 0,6 ihrer Breite "
                       "verkürzt. Zeigt das Kamerabild dieselbe Verkürzung?"),
     QT_TRANSLATE_NOOP("relcam::GuidedLesson",
                       "Oben das Kamerabild, unten derselbe Augenblick, wie ihn Messungen zu "
                       "einer Laborzeit ergeben: Vergleicht Breite, Abstände und Form der Stäbe "
                       "in beiden Bildern."),
     QT_TRANSLATE_NOOP("relcam::GuidedLesson",
                       "Messen heißt, alle Punkte zur selben Laborzeit festzuhalten: Das ergibt "
                       "die gleichmäßige Verkürzung auf 0,6. Die Kamera nimmt Licht auf, das zu "
                       "verschiedenen Zeiten ausgesandt wurde, darum ist ihr Bild gedehnt oder "
                       "gestaucht und die Stäbe sind gebogen. Wann das Licht ankommt, ist nicht, "
                       "wann es ausgesandt wurde."),
     Setting::kObject, lessonvalues::kRodsVertical, controls::kSpeedInitial,
     controls::kDistanceInitial, lessonvalues::kCameraView, 1, lessonvalues::kContractionView, 1,
     lessonvalues::kQuarterTempo},
    {"stretched",
     QT_TRANSLATE_NOOP("relcam::GuidedLesson", "3 Schnell vorbei: gestreckt und gestaucht"),
     QT_TRANSLATE_NOOP("relcam::GuidedLesson",
                       "Das Auto fährt mit 0,6 c. Gemessen ist es auf 0,8 seiner Länge verkürzt. "
                       "Wie lang erscheint es der Kamera, solange es sich nähert, und wie lang, "
                       "wenn es sich entfernt?"),
     QT_TRANSLATE_NOOP("relcam::GuidedLesson",
                       "Haltet den Lauf an (Leertaste), solange das Auto links ist, und zieht "
                       "das Lineal in der Bildmitte waagerecht über das Auto: Das Verhältnis "
                       "Bild / Ruhe steht unter den Anzeigen. Dann noch einmal, wenn es rechts "
                       "davonfährt."),
     QT_TRANSLATE_NOOP("relcam::GuidedLesson",
                       "Beim Nähern erscheint jede Strecke gedehnt, beim Entfernen gestaucht. "
                       "Weit vor und weit hinter der Kamera geht das Verhältnis gegen "
                       "√((1 + v/c)/(1 − v/c)) = 2 und 1/2 bei 0,6 c, nahe der Kamera liegt es "
                       "dazwischen. Die Verkürzung auf 0,8 steckt darin: Ohne sie wären es 2,5 "
                       "und 0,625."),
     Setting::kObject, lessonvalues::kCar, lessonvalues::kRoundFactorSpeed,
     controls::kDistanceInitial, lessonvalues::kCameraView, 0, lessonvalues::kContractionView, 1,
     lessonvalues::kQuarterTempo},
    {"die", QT_TRANSLATE_NOOP("relcam::GuidedLesson", "4 Der Würfel dreht sich scheinbar"),
     QT_TRANSLATE_NOOP("relcam::GuidedLesson",
                       "Der Würfel zieht mit 0,6 c an der Kamera vorbei, seine Vorderseite (1) "
                       "ihr zugewandt. Welche Seiten sieht die Kamera, wenn er genau vor ihr "
                       "ist?"),
     QT_TRANSLATE_NOOP("relcam::GuidedLesson",
                       "Achtet darauf, welche Seiten zu sehen sind, während der Würfel am Dreieck "
                       "(dem Fußpunkt der Kamera) vorbeizieht. Haltet dort an und zeigt auf die "
                       "Flächen: Die Anzeige „Objektspalte hier“ nennt die Seite."),
     QT_TRANSLATE_NOOP("relcam::GuidedLesson",
                       "Die Vorderseite ist verkürzt (Kontraktion: 0,8 der Kante), und die Kamera "
                       "sieht auch die hintere Seitenfläche, denn der Würfel fährt dem Licht von "
                       "ihr aus dem Weg (Lichtlaufzeit: etwa 0,6 der Kante). Beides zusammen "
                       "sieht aus wie ein um arcsin 0,6 = 36,9° gedrehter Würfel, genau so für "
                       "einen kleinen Würfel weit von der Kamera; hier misst das Bild 129 und 95 "
                       "von 160 Pixeln, rund 36°."),
     Setting::kSolid, lessonvalues::kDie, lessonvalues::kRoundFactorSpeed,
     lessonvalues::kDieLessonDistance, lessonvalues::kCameraView, 0, lessonvalues::kContractionView,
     1, lessonvalues::kQuarterTempo},
}};

inline constexpr int kGuidedLessonCount = static_cast<int>(kGuidedLessons.size());

}  // namespace relcam
