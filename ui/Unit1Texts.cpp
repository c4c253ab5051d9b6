// Every text the window shows, in the current language: set once the
// controls exist and again at every change of language. The texts are
// written in German and translated through Qt's catalogues (i18n/).

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <iterator>

#include "content/ObjectCatalogue.h"
#include "simulation/Controls.h"
#include "ui/DisplayFormat.h"
#include "ui/ExplanationPanel.h"
#include "ui/GroupBox.h"
#include "ui/PaintBox.h"
#include "ui/PictureBox.h"
#include "ui/Unit1.h"

namespace relcam {

// German to German installs nothing and sends no LanguageChange event, so
// the texts are set here too.
void TForm1::SetLanguage(Language language) {
    // Set() reports by its result whether more is to be done here: on false the language is
    // applied directly, on true this method does nothing further itself. The cast stores the
    // enum's number, which ApplyLanguage() later uses as an index.
    if (!model_->Set(Setting::kLanguage, static_cast<int>(language))) ApplyLanguage();
}

// Takes the language from the model, not from a parameter, so the model must hold the new value
// before the call. The switch comes before the texts because tr() looks words up in the
// translators installed at that moment; in the other order the window would be filled with the
// previous language.
void TForm1::ApplyLanguage() {
    // The stored number is a position in kLanguages, so that table has to keep the order of the
    // Language enum and the setting has to stay within its length.
    languageSwitch_->Apply(kLanguages[static_cast<std::size_t>(model_->Get(Setting::kLanguage))]);
    RetranslateUi();
}

// The distance reaches farther while a solid is the object.
int TForm1::TypedMaximum(TypedField field) const {
    // Only the upper end depends on the model. The lower end comes from TypedValue::Minimum() for
    // either kind of object.
    return field == TypedField::kDistance ? model_->Range(Setting::kDistance).maximum
                                          : TypedValue::Maximum(field);
}

// Words a refusal together with the limits that hold at the moment, so the distance limit named
// follows the object chosen. kNone falls through to the not-a-number text instead of giving an
// empty one, so a caller has to ask for a text only after a real refusal.
QString TForm1::TypedRefusalText(TypedField field, TypedValue::Refusal refusal) const {
    const int minimum = TypedValue::Minimum(field);
    const int maximum = TypedMaximum(field);
    const bool speed = field == TypedField::kSpeed;
    // For the speed, minimum and maximum are positions of the speed bar, not ratios, and must be
    // converted before they are shown. For the distance the integer is already the number to show.
    const auto shown = [speed](int value) {
        return speed ? DisplayFormat::SpeedText(controls::SpeedRatioForPosition(value))
                     : DisplayFormat::DistanceText(value);
    };
    switch (refusal) {
        // The limits go into a single arg() call with several strings, which fills the places in
        // one pass; chained calls would search the inserted text for place markers again.
        case TypedValue::Refusal::kTooManyDecimals:
            return tr("Höchstens zwei Nachkommastellen, von %1 bis %2")
                .arg(shown(minimum), shown(maximum));
        case TypedValue::Refusal::kOutOfRange:
            return tr("Außerhalb des Bereichs: von %1 bis %2").arg(shown(minimum), shown(maximum));
        case TypedValue::Refusal::kNotANumber:
        case TypedValue::Refusal::kNone:
            break;
    }
    // Reached by leaving the switch. The speed text adds the initial speed as an example,
    // formatted like the limits, so the reader sees the decimal sign of the current language; the
    // distance text asks for a whole number instead.
    return speed ? tr("Keine Zahl: v/c von %1 bis %2, z. B. %3")
                       .arg(shown(minimum), shown(maximum),
                            DisplayFormat::SpeedText(
                                controls::SpeedRatioForPosition(controls::kSpeedInitial)))
                 : tr("Keine ganze Zahl: von %1 bis %2").arg(shown(minimum), shown(maximum));
}

// The order is a contract: RetranslateUi() uses the same index for the view buttons, their tips
// and the entries of the comparison list, and passes the list on to the presentation view.
QStringList TForm1::ViewCaptions() const {
    return {tr("Kamerabild (Lichtlaufzeit und Kontraktion)"),
            tr("Nur Lorentz-Kontraktion (gemessen)"), tr("Nur Lichtlaufzeit (ohne Kontraktion)")};
}

// The part is switched first, because RetranslateInfoPart() asks the language switch which part is
// shown.
void TForm1::ShowInfoPart(LanguageSwitch::InfoPart part) {
    languageSwitch_->ShowInfoPart(part);
    RetranslateInfoPart();
}

// The button names where it leads, not what is on show: in the rotation part it offers the way
// back, otherwise the way to the solids. It therefore needs new words both when the part changes
// and when the language does.
void TForm1::RetranslateInfoPart() {
    const bool rotation = languageSwitch_->ShownInfoPart() == LanguageSwitch::InfoPart::kRotation;
    InfoPartButton->setText(rotation ? tr("◂ Zurück") : tr("3D-Körper ▸"));
    InfoPartButton->setToolTip(rotation ? tr("Zurück zum ersten Teil der Info")
                                        : tr("Körper mit Tiefe und ihre scheinbare Drehung"));
}

Language TForm1::CurrentLanguage() const {
    return languageSwitch_->Current();
}

// Qt delivers LanguageChange here after a translator is installed or removed. The base class still
// receives the event, as it does the other kinds of change.
void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
    }
    QWidget::changeEvent(event);
}

// Can be run any number of times, since it overwrites texts and builds its lists afresh. The
// controls must exist, and the order counts: later parts read back texts set earlier, such as the
// zoom tip for the explanations and the button texts for the presentation view.
void TForm1::RetranslateUi() {
    setWindowTitle(tr("Wie sehen relativistische Bewegungen aus?"));
    warning_.Retranslate();
    loadingNotice_->Retranslate();
    RetranslateSpacetimeDiagram();

    Button1->setText(tr("Start"));
    Button1->setToolTip(
        tr("Startet die Vorbeifahrt (Leertaste; Eingabetaste, wenn der Knopf "
           "den Fokus hat)"));
    Button4->setText(tr("Weiter"));
    Button4->setToolTip(tr("Setzt die Vorbeifahrt fort (Leertaste)"));
    Button3->setText(tr("Pause"));
    Button3->setToolTip(tr("Hält die Vorbeifahrt an (Leertaste)"));
    Button5->setText(tr("Reset"));
    Button5->setToolTip(tr("Zurück zum Anfangsbild (R)"));
    Button2->setText(tr("Ende"));
    Button6->setText(tr("Info"));
    StepBackButton->setToolTip(tr("Einzelbild zurück (Bild auf oder Komma)"));
    StepForwardButton->setToolTip(tr("Einzelbild vor (Bild ab oder Punkt)"));
    PresentationButton->setText(tr("Präsentation"));
    PresentationButton->setToolTip(
        tr("Das Bild über die ganze Breite des Bildschirms, große Anzeigen und nur die nötigen "
           "Bedienelemente, für den Projektor (F11; Esc beendet)"));

    Label5->setText(tr("Kamera"));

    GroupBox1->setTitle(tr(" Bildauswahl "));
    // The buttons and ObjectCatalogue::kObjects are matched by index alone, so both must list the
    // objects in the same order.
    const std::array<QRadioButton*, ObjectCatalogue::kCount> objects = ObjectChoices();
    for (std::size_t index = 0; index < objects.size(); ++index) {
        // tr() gets a variable here, which Qt's lupdate cannot collect as a source text. The
        // caption needs an entry in this class's context by other means, or the German wording is
        // shown in each language.
        objects[index]->setText(tr(ObjectCatalogue::kObjects[index].caption));
    }
    GroupBox2->setTitle(tr(" Geschwindigkeit  v/c  "));
    // The speed bar's value in the language's number format: "0,8", "0.8".
    Edit1->setText(DisplayFormat::SpeedText(controls::SpeedRatioForPosition(ScrollBar1->value())));
    GroupBox3->setTitle(tr(" Abstand zur Kamera  (Pixel)  "));
    GroupBox4->setTitle(tr(" Schrittweite  (Pixel)  "));

    Label2->setText(tr("Objekt manuell verschieben"));
    Button8->setText(tr("Bild berechnen"));

    Label1->setText(tr("Orvandel, 2020"));
    Button7->setText(tr("Simulation"));
    Button7->setToolTip(tr("Zur Simulation (Leertaste)"));
    RetranslateInfoPart();
    RetranslateCompactMenus();

    ViewChoice->setTitle(tr(" Ansicht "));
    // Kept in a local because the same captions serve the buttons, the comparison list and,
    // further down, the presentation view.
    const QStringList views = ViewCaptions();
    const QString viewTips[] = {
        tr("Was die Kamera aufnimmt: Lorentz-Kontraktion und Lichtlaufzeit zusammen"),
        tr("Was Messungen zu einer Laborzeit ergeben: nur die Lorentz-Kontraktion"),
        tr("Nur die Lichtlaufzeit, als wäre das Objekt nicht verkürzt")};
    QRadioButton* const viewButtons[] = {ViewCamera, ViewContraction, ViewLightTravel};
    // One index addresses button, caption, tip and list entry. setItemText() changes an existing
    // entry and adds none, so the comparison list must already be filled; renaming in place also
    // leaves the selection as it is.
    for (std::size_t index = 0; index < std::size(viewButtons); ++index) {
        viewButtons[index]->setText(views[index]);
        viewButtons[index]->setToolTip(viewTips[index]);
        ComparisonChoice->setItemText(static_cast<int>(index), views[index]);
    }
    ComparisonCheck->setText(tr("Vergleichsbild darunter:"));
    ComparisonCheck->setToolTip(
        tr("Zeigt unter dem Bild denselben Augenblick in einer zweiten Ansicht"));
    OwnPictureButton->setText(tr("Eigenes Bild …"));
    OwnPictureButton->setToolTip(
        tr("Lädt ein eigenes Bild (PNG, JPEG, BMP, GIF oder SVG) als Objekt; "
           "es kann auch auf die Ruheansicht gezogen werden"));
    SaveButton->setText(tr("Bild speichern …"));
    SaveButton->setToolTip(
        tr("Speichert das Bild als PNG, mit dem Vergleichsbild darunter, "
           "wenn es gezeigt wird (Strg+S)"));
    RunExportButton->setText(tr("Lauf exportieren …"));
    RunExportButton->setToolTip(
        tr("Schreibt die Vorbeifahrt mit den jetzigen Einstellungen als GIF-Animation oder als "
           "Ordner von PNG-Bildern"));
    WorksheetButton->setText(tr("Arbeitsblatt …"));
    WorksheetButton->setToolTip(
        tr("Ein Arbeitsblatt (PDF, A4 quer) mit dem Ruhebild und den Bildern beim Nähern, "
           "Vorbeifahren und Entfernen, alle im selben Maßstab, und eine zweite Seite mit den "
           "Lösungen für die Lehrkraft; ist ein Körper (3D) gewählt, ein Blatt zu seiner "
           "scheinbaren Drehung"));
    // This tip is read back below as the last line of the explanations, so it has to be set before
    // they are put together.
    ZoomLabel->setToolTip(
        tr("Vergrößern: Strg++, verkleinern: Strg+−, zurück: Strg+0; "
           "Präsentation: F11"));
    ZoomOutButton->setToolTip(tr("Verkleinern (Strg+−)"));
    ZoomResetButton->setToolTip(tr("Originalgröße (Strg+0)"));
    ZoomInButton->setToolTip(tr("Vergrößern (Strg++)"));
    TempoLabel->setText(tr("Tempo"));
    SamplingCheck->setText(tr("Lückenlos"));
    SamplingCheck->setToolTip(
        tr("Wie ein Kamerasensor: jedes Bildpixel mittelt das Objekt über das, was seine Breite "
           "sieht, ohne Lücken. Ohne Haken landet jedes Objektpixel auf einer Bildspalte, und wo "
           "das Objekt gedehnt erscheint, bleiben Lücken."));
    ProjectionCheck->setText(tr("Himmelsansicht"));
    // The focal length is spelled out in the text, so the text must follow if the projection
    // changes. By its formula d = 200 gives ½(200 + 250) = 225, and d = 2000 gives about 2003,
    // already close to d itself.
    ProjectionCheck->setToolTip(
        tr("Zeigt die Richtungen, in die die Kamera blickt, winkeltreu um das Lot zur Bahn "
           "(stereografisch; die Brennweite ½(d + √(d² + 150²)) lässt das Bild über und unter "
           "dem Lot wie in der Ebene bis an den Rand reichen, weit weg ist sie der Abstand d): "
           "jeder Kreis am Himmel, etwa der Umriss einer Kugel, ist ein Kreis im Bild. Was mehr "
           "als 90° vom Lot abliegt oder "
           "außerhalb des Bilds der Bahnebene, bleibt Hintergrund; im Abstand 0 liegt die Kamera "
           "in der Ebene, und das Bild bleibt das der Ebene."));
    TempoChoice->setToolTip(
        tr("Zeitlupe: ½× zeigt jedes Bild doppelt so lange, ⅛× achtmal so lange"));
    zoom_->UpdateLabel();

    ReadoutPanel->setTitle(tr(" Momentaufnahme "));
    // The row number ties together these names, the tips, the value labels and the caption labels.
    // A new or moved row has to be changed in each of them, and also in the fixed index 6 used for
    // the Doppler text.
    const QString readouts[] = {tr("Geschwindigkeit v/c"),    tr("Lorentz-Faktor γ"),
                                tr("Kamerazeit t"),           tr("Verschiebung (Pixel)"),
                                tr("Auf Höhe der Kamera"),    tr("Objektspalte hier"),
                                tr("Licht ausgesandt bei t"), tr("Lineal: Bild / Ruhe")};
    for (std::size_t row = 0; row < std::size(readouts); ++row) {
        readoutCaptions_[row]->setText(readouts[row]);
    }
    // What each number counts (imaging/ApparentPositionModel.h: t = s /
    // (v/c · γ) in light-travel times of one pixel; column s abreast of the
    // camera at lab time t).
    const QString tips[] = {
        tr("Die Geschwindigkeit des Objekts als Bruchteil der Lichtgeschwindigkeit"),
        tr("γ = 1/√(1 − v²/c²): um diesen Faktor ist das Objekt in Bewegungsrichtung verkürzt, "
           "wenn man es misst"),
        tr("Wann die Kamera dieses Bild aufnimmt, in der Zeit, die das Licht für ein Pixel "
           "braucht; "
           "bei t = 0 ist die vordere Kante des Objekts auf Höhe der Kamera (im Labor gemessen)"),
        tr("Wie weit sich das Objekt bewegt hat, in seinen eigenen Pixeln (Ruhelänge): zur Zeit t "
           "ist seine Spalte Nummer s auf Höhe der Kamera (im Labor gemessen); steht die Kamera "
           "eines Körpers weiter als 500 Pixel entfernt, schon zur Zeit t − (d − 500)"),
        tr("Welche Spalte des Objekts zur Zeit t im Labor auf Höhe der Kamera ist: in beiden "
           "verkürzten Ansichten die Verschiebung, ohne Kontraktion nur ihr 1/γ-facher Teil"),
        tr("Welche Spalte des Objekts die Kamera an der Stelle unter dem Mauszeiger sieht "
           "(Spalte 1 ist die vordere Kante); „—“, wo sie den Hintergrund sieht"),
        tr("Wann das Licht, das die Kamera dort zur Zeit t aufnimmt, das Objekt verlassen hat, "
           "in derselben Einheit wie t"),
        tr("Länge der gezogenen Strecke im Bild, die Ruhelänge des Objektteils zwischen ihren "
           "Enden (beide in Pixeln) und ihr Verhältnis: über 1 gedehnt, unter 1 gestaucht")};
    // Same order as the names and tips above; a swapped pair would explain one number with the
    // text of another.
    QLabel* const values[] = {SpeedReadout,        LorentzFactorReadout, CameraTimeReadout,
                              ShiftReadout,        AbreastReadout,       SeenColumnReadout,
                              EmissionTimeReadout, RulerReadout};
    for (std::size_t row = 0; row < std::size(tips); ++row) {
        readoutCaptions_[row]->setToolTip(tips[row]);
        values[row]->setToolTip(tips[row]);
    }
    // The Doppler factor beside the emission time, and what the pictures
    // leave out.
    const QString doppler =
        tips[6] + QLatin1Char('\n') +
        tr("D: der Doppler-Faktor des Lichts, das die Kamera dort empfängt, D = 1/(γ(1 − β cos "
           "θ)), "
           "θ der Winkel zwischen Bewegung und Licht im Labor (nur im Kamerabild, auf dem Objekt). "
           "Eine echte Kamera sähe die Farbe um D verschoben (D > 1: blauer, D < 1: röter; quer "
           "zur Bahn D = 1/γ) und die "
           "Helligkeit etwa mit D⁴; die Bilder lassen beides weg, damit die Formen zu sehen sind.");
    // Replaces the tip the loop has just given row 6, so it must come after the loop. tips[6]
    // stays short, and the explanations below therefore show it without the Doppler part. At v/c =
    // 0.8 the formula gives D = 3 head on, 0.6 across the path and 1/3 receding.
    readoutCaptions_[6]->setToolTip(doppler);
    EmissionTimeReadout->setToolTip(doppler);
    UpdateReadouts();
    // The readouts' meanings, the frame's marks and the run's clock, shown
    // on demand beside the frame rather than as a tool tip over it.
    ExplanationsButton->setText(tr("Erklärungen"));
    ExplanationsButton->setToolTip(
        tr("Zeigt über der Ruheansicht, was jede Anzeige zählt und was die Zeichen im Bild "
           "bedeuten"));
    // Pairs of heading and text: the readouts first, then the clock, then the marks, which have no
    // heading.
    QList<QPair<QString, QString>> explanations;
    for (std::size_t row = 0; row < std::size(tips); ++row) {
        explanations.append({readouts[row] + QLatin1Char(':'), tips[row]});
    }
    // The factor 13 follows from t = s / (v/c · γ): a shift of 100 takes t = 75 at 0.8 c and about
    // 995 at 0.1 c, a ratio of about 13.3.
    explanations.append(
        {tr("Die Uhr eines Laufs:"),
         tr("Jeder Lauf zeigt gleich viele Bilder, wie schnell das Objekt auch ist: Die "
            "Verschiebung wächst je Bild um die Schrittweite. Die Kamerazeit t ist die Zeit der "
            "Physik; bei 0,1 c vergeht in einem Lauf rund 13-mal so viel davon wie bei 0,8 c. "
            "Tempo verlangsamt nur das Abspielen.")});
    for (const QString& mark :
         {tr("Ring (nur bei Bildern, nicht bei Körpern): Hier sieht die Kamera zur Zeit t = 0 die "
             "vorderste Spalte des Bildes."),
          tr("Dreieck: Fußpunkt der Kamera, der Punkt der Bildebene direkt vor ihr."),
          tr("Ziehen misst eine Strecke; Esc oder ein Klick löscht sie."), ZoomLabel->toolTip()}) {
        explanations.append({QString(), mark});
    }
    Explanations->SetLines(explanations);
    RunEndNote->setText(
        tr("Der Lauf endet, bevor das Objekt an der Kamera vorbeigezogen zu sein scheint: Bei "
           "dieser Geschwindigkeit und diesem Abstand kommt das Licht seines Endes erst später "
           "an."));
    // Setting a text does not by itself resize a label that no layout manages, so the note is
    // fitted again to the length of the new wording. This has to follow setText().
    RunEndNote->adjustSize();
    UpdateFrameCaptions();

    SolidChoice->setTitle(tr(" Körper (3D) "));
    SolidChoice->setToolTip(
        tr("Körper mit Tiefe, Pixel für Pixel berechnet: schnell bewegt erscheinen sie gedreht, "
           "der Würfel zeigt auch seine hintere Seitenfläche"));
    const QString solids[] = {tr("Würfel"), tr("Globus"), tr("Pfosten")};
    // The loop runs over the buttons, so the names above must include one for each button, in the
    // buttons' order.
    for (std::size_t index = 0; index < SolidChoices.size(); ++index) {
        SolidChoices[index]->setText(solids[index]);
    }
    UpdateNotes();
    // The presentation view's wording is copied from the controls instead of being translated a
    // second time, which keeps both the same. Each control read here must already have its new
    // text.
    PresentationView::Captions captions;
    captions.start = Button1->text();
    captions.pause = Button3->text();
    captions.resume = Button4->text();
    captions.reset = Button5->text();
    captions.stepBackTip = StepBackButton->toolTip();
    captions.stepForwardTip = StepForwardButton->toolTip();
    captions.tempo = TempoLabel->text();
    // simplified() drops the blanks that pad the group titles and merges double ones: "
    // Geschwindigkeit  v/c  " becomes "Geschwindigkeit v/c".
    captions.speed = GroupBox2->title().simplified();
    captions.distance = GroupBox3->title().simplified();
    captions.step = GroupBox4->title().simplified();
    captions.comparison = ComparisonCheck->text();
    // The colon leads on to the list beside the check box and is cut off here: "Vergleichsbild
    // darunter:" becomes "Vergleichsbild darunter". The test keeps a translation without a colon
    // from losing its last letter.
    if (captions.comparison.endsWith(QLatin1Char(':'))) captions.comparison.chop(1);
    captions.sampling = SamplingCheck->text();
    captions.samplingTip = SamplingCheck->toolTip();
    captions.projection = ProjectionCheck->text();
    captions.projectionTip = ProjectionCheck->toolTip();
    // The tempo entries are only read; this method gives the list a new tip but no new entries.
    for (int index = 0; index < TempoChoice->count(); ++index) {
        captions.tempos.append(TempoChoice->itemText(index));
    }
    captions.views = views;
    captions.object = GroupBox1->title().simplified();
    for (const QRadioButton* object : ObjectChoices()) captions.objects.append(object->text());
    captions.solid = SolidChoice->title().simplified();
    for (const QRadioButton* solid : SolidChoices) captions.solids.append(solid->text());
    for (const int width : controls::kStepWidths) captions.steps.append(QString::number(width));
    // The count comes from the captions' own array, so readoutCaptions_ must have at least as many
    // labels, in the row order used above.
    for (std::size_t row = 0; row < captions.readouts.size(); ++row) {
        captions.readouts[row] = readoutCaptions_[row]->text();
    }
    // Handed over once complete. The captions hold texts, not controls, so a control reworded
    // later does not change them by itself.
    presentation_->SetCaptions(captions);

    LanguageChoice->setTitle(tr(" Sprache "));
    // Only the tips are set; the two buttons' own texts are left alone here.
    for (QRadioButton* choice : {LanguageGerman, LanguageEnglish}) {
        choice->setToolTip(tr("Sprache der Texte und Zahlen; der Zustand bleibt erhalten"));
    }
}

}  // namespace relcam
