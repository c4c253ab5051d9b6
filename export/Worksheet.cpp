#include "export/Worksheet.h"

#include <QBuffer>
#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "assets/RasterImage.h"
#include "content/ObjectCatalogue.h"
#include "export/CameraRowLength.h"
#include "export/WorksheetInstants.h"
#include "fileio/FileWriter.h"
#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/RenderState.h"
#include "simulation/Controls.h"

namespace relcam {

namespace {

using namespace geometry;

// Page geometry in millimetres on A4 landscape (297 x 210 mm).
constexpr int kDotsPerInch = 300;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kPageWidth = 297.0;
constexpr double kPageHeight = 210.0;
constexpr double kMargin = 10.0;
constexpr double kColumnGap = 8.0;
constexpr double kTitleHeight = 10.0;
constexpr double kBodyTop = kMargin + kTitleHeight + 4.0;
constexpr double kFooterHeight = 5.0;
constexpr double kBodyBottom = kPageHeight - kMargin - kFooterHeight - 1.0;
constexpr double kLineHeight = 4.6;
constexpr double kHeadingHeight = 6.0;
constexpr double kSectionGap = 3.0;
constexpr double kOutlineWidth = 0.25;
constexpr double kRuleWidth = 0.35;

// An instant on the students' page: its caption's two lines, the marks of
// the camera's position above the upper and below the lower picture, the
// two pictures and the gap between them.
constexpr int kInstants = static_cast<int>(kPassPhases.size());
constexpr int kPicturesPerInstant = 2;
constexpr double kCaptionHeight = 8.5;
constexpr double kCaptionLine = 4.5;
constexpr double kMarkSize = 1.3;  // a mark's triangle: its base and its height
constexpr double kMarkGap = 0.3;   // between a mark's tip and its picture
constexpr double kPairGap = 1.0;
constexpr double kInstantGap = 2.5;
constexpr double kInstantFrame =
    kCaptionHeight + 2 * (kMarkSize + kMarkGap) + kPairGap;  // all but the pictures

// One scale for every picture on the page: the six frames fill the body's
// height, and the rest picture takes the same millimetres per pixel.
constexpr double kMillimetresPerPixel =
    (kBodyBottom - kBodyTop - kInstants * kInstantFrame - (kInstants - 1) * kInstantGap) /
    (kInstants * kPicturesPerInstant * kFrameHeight);
constexpr double kFrameWidthMm = kFrameWidth * kMillimetresPerPixel;
constexpr double kFrameHeightMm = kFrameHeight * kMillimetresPerPixel;
constexpr double kRestWidthMm = kObjectWidth * kMillimetresPerPixel;
constexpr double kRestHeightMm = kObjectHeight * kMillimetresPerPixel;
// The frames stand right, with room for the row marks on both sides.
constexpr double kFramesLeft = kPageWidth - kMargin - kMarkSize - kMarkGap - kFrameWidthMm;
constexpr double kLeftWidth = kFramesLeft - kColumnGap - kMargin;
constexpr double kRestLeft = kMargin + kMarkSize + kMarkGap;

// The scale bar: kScaleBarPixels long with a tick every kScaleTickPixels.
constexpr int kScaleBarPixels = 400;
constexpr int kScaleTickPixels = 100;
constexpr double kScaleBarGap = 12.0;  // between the rest picture and the bar
constexpr double kTickHeight = 1.5;

// The students' table and the teacher's.
constexpr double kTableRowHeight = 7.5;
constexpr double kTableHeaderHeight = 8.0;
constexpr double kCellPadding = 1.5;
constexpr std::array kStudentColumns{0.2, 0.35, 0.45};               // shares of kLeftWidth
constexpr std::array kTeacherColumns{0.27, 0.17, 0.23, 0.11, 0.22};  // shares of the body

constexpr double kTitlePoints = 16.0;
constexpr double kHeadingPoints = 11.0;
constexpr double kTextPoints = 9.5;
constexpr double kSmallPoints = 8.0;
constexpr double kLabelPoints = 7.0;

constexpr int kGammaDecimals = 3;
constexpr int kRatioDecimals = 2;
constexpr int kMillimetreDecimals = 1;
constexpr char kFontFamily[] = "Liberation Sans";
constexpr char kPdfName[] = "PDF";

// The texts of the pages, in WorksheetWording::texts's order.
enum Text : std::size_t {
    kDocumentTitle,
    kHeading,
    kNameAndDate,
    kSettings,
    kObject,
    kSpeed,
    kGamma,
    kDistance,
    kPointsSampling,
    kAreaSampling,
    kRestHeading,
    kScale,
    kScaleUnit,
    kTaskHeading,
    kTask,
    kRowMark,
    kColumnMark,
    kPicture,
    kLengthInPicture,
    kRatio,
    kAtRest,
    kQuestions,
    kApproachingInstant,
    kAbreastInstant,
    kRecedingInstant,
    kInstantTime,
    kApproachingPhase,
    kAbreastPhase,
    kRecedingPhase,
    kCannotBeShown,
    kNotInRun,
    kOutsideFrame,
    kCameraView,
    kContractionView,
    kLightTravelView,
    kFooter,
    kSolutionsHeading,
    kSolutionsScale,
    kInstantColumn,
    kLengthColumn,
    kRatioColumn,
    kExpectedColumn,
    kLength,
    kCutLength,
    kNoLength,
    kInstantShort,
    kNotShown,
    kMeaningHeading,
    kContractionMeaning,
    kCameraMeaning,
    kLightTravelMeaning,
    kOnThePath,
    kBesideThePath,
    kCutMeaning,
    kNoRowMeaning,
    kSamplingMeaning,
    kTextCount
};
static_assert(kTextCount == kWorksheetTexts, "one source for every text of the pages");

// Marked for translation here, translated by InstalledWording.
constexpr std::array<const char*, kTextCount> kTextSources = {
    QT_TRANSLATE_NOOP("relcam::Worksheet", "relcam – Arbeitsblatt"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Was eine Kamera von einem schnellen Objekt aufnimmt"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Name: ____________________   Datum: __________"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Einstellungen"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Objekt: %1"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Geschwindigkeit: v/c = %1"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Lorentz-Faktor: γ = %1"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Abstand der Kamera: %1 Pixel"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Bilder: einzelne Punkte (Lücken, wo das Objekt gestreckt ist)"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Bilder: lückenlos (jedes Pixel mittelt, was seine Breite sieht)"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Das Objekt in Ruhe"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Maßstab aller Bilder"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Pixel"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Aufgabe"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Miss in jedem Bild die Länge des Objekts in der Zeile der Kamera, die "
                      "an den Bildrändern markiert ist: in den anderen Zeilen erscheint das "
                      "Objekt verbogen. Teile jede Länge durch die Länge in Ruhe."),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Zeile der Kamera"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Stelle der Kamera"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Bild"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Länge im Bild (mm)"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Verhältnis zur Länge in Ruhe"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "in Ruhe"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Welche Bilder zeigen die Lorentz-Kontraktion, das Verhältnis 1/γ? Wie "
                      "verändert die Lichtlaufzeit die Länge, bevor das Objekt die Kamera "
                      "erreicht, auf ihrer Höhe und danach?"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Das Objekt erscheint, bevor es die Kamera erreicht"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Die Mitte erscheint auf Höhe der Kamera"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Das Objekt erscheint, nachdem es die Kamera passiert hat"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Verschiebung %1 Pixel, Kamerazeit t = %2"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Bevor das Objekt die Kamera erreicht"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Auf Höhe der Kamera"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Nachdem das Objekt die Kamera passiert hat"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "In diesem Lauf nicht zu zeigen"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Bei keiner Verschiebung von %1 bis %2 erscheint das Objekt im oberen "
                      "Bild so."),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Bei keiner Verschiebung von %1 bis %2 zeigen beide Bilder das Objekt "
                      "so: während es oben so erscheint, liegt es in einem der Bilder "
                      "(fast) ganz außerhalb."),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Kamerabild (Lichtlaufzeit und Kontraktion)"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "nur Lorentz-Kontraktion"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "nur Lichtlaufzeit"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "relcam – was eine Kamera von Objekten nahe der Lichtgeschwindigkeit "
                      "aufnimmt"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Lösungen für die Lehrkraft"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Gemessen in der Zeile der Kamera der gedruckten Bilder; 1 mm auf dem "
                      "Blatt sind %1 Pixel."),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Zeitpunkt"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Länge im Bild"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Verhältnis"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "für eine Kamera auf der Bahn"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "%1 Pixel = %2 mm"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "mindestens %1 Pixel = %2 mm"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "nichts in der Zeile der Kamera"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Verschiebung %1, t = %2"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "nicht zu zeigen"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Was die Verhältnisse zeigen"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Nur Lorentz-Kontraktion: zu einer Zeit des Labors gemessen ist das "
                      "bewegte Objekt um den Faktor γ kürzer, in jedem Bild und bei jedem "
                      "Abstand: Verhältnis 1/γ = %1."),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Kamerabild: Licht, das zugleich ankommt, war verschieden lange "
                      "unterwegs. Bevor das Objekt die Kamera erreicht, erscheint es "
                      "gestreckt, für eine Kamera auf seiner Bahn um √((1+β)/(1−β)) = %1; "
                      "danach gestaucht, um √((1−β)/(1+β)) = %2; mit der Mitte auf Höhe der "
                      "Kamera halb gestreckt, halb gestaucht, zusammen γ = %3. Die "
                      "Lichtlaufzeit verdeckt die Kontraktion."),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Nur Lichtlaufzeit, ohne Kontraktion: für eine Kamera auf der Bahn "
                      "gestreckt um 1/(1−β) = %1, gestaucht um 1/(1+β) = %2, auf Höhe der "
                      "Kamera zusammen γ² = %3."),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Die Kamera steht auf der Bahn (Abstand 0): bevor das Objekt sie "
                      "erreicht und nachdem es sie passiert hat, sind die gemessenen "
                      "Verhältnisse diese Faktoren, bis auf ein Pixel an jedem Ende; auf Höhe "
                      "der Kamera ist es γ, wenn das Gezeichnete in dieser Zeile gleich weit "
                      "zu beiden Seiten der Mitte reicht."),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Die Kamera steht %1 Pixel neben der Bahn: nahe der Kamera sind "
                      "Streckung und Stauchung schwächer, und weit neben der Bahn zeigt das "
                      "Bild auf Höhe der Kamera fast die kontrahierte Länge; die gemessenen "
                      "Verhältnisse gelten für die gezeigte Stelle."),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "„mindestens“: das Objekt reicht über den Bildrand hinaus, seine ganze "
                      "Länge zeigt dieses Bild nicht."),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Das Objekt hat in der Zeile der Kamera nichts Gezeichnetes, dort gibt "
                      "es keine Länge zu messen: ein Bild mit einer Linie in dieser Zeile "
                      "eignet sich besser."),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Einzelne Punkte: wo das Objekt gestreckt ist, liegen Lücken zwischen "
                      "seinen Spalten; die Länge reicht von Ende zu Ende."),
};

const QString& Words(const WorksheetWording& wording, Text text) {
    return wording.texts[text];
}

const QString& ViewTitle(const WorksheetWording& wording, ViewKind view) {
    switch (view) {
        case ViewKind::kContraction:
            return Words(wording, kContractionView);
        case ViewKind::kLightTravel:
            return Words(wording, kLightTravelView);
        case ViewKind::kCamera:
            break;
    }
    return Words(wording, kCameraView);
}

// What the physics gives for the length along the camera's row over the
// length at rest, for a camera on the object's path (distance 0), where
// the apparent position is linear in the object's column on each side of
// the camera: approaching X = w / (1 - beta), receding X = w / (1 + beta)
// with w = i / gamma (with contraction) or i (without); abreast half the
// object each way.
struct Expectation {
    const char* formula;
    double value;
};

Expectation Expected(ViewKind view, PassPhase phase, double beta) {
    const double gamma = LorentzFactor(beta);
    if (view == ViewKind::kContraction) {
        return {"1/γ", 1.0 / gamma};
    }
    const bool contracted = view == ViewKind::kCamera;
    switch (phase) {
        case PassPhase::kApproaching:
            return contracted ? Expectation{"√((1+β)/(1−β))", std::sqrt((1 + beta) / (1 - beta))}
                              : Expectation{"1/(1−β)", 1 / (1 - beta)};
        case PassPhase::kAbreast:
            return contracted ? Expectation{"γ", gamma} : Expectation{"γ²", gamma * gamma};
        case PassPhase::kReceding:
            break;
    }
    return contracted ? Expectation{"√((1−β)/(1+β))", std::sqrt((1 - beta) / (1 + beta))}
                      : Expectation{"1/(1+β)", 1 / (1 + beta)};
}

// One printed picture of an instant and what the program measures in it.
struct PrintedPicture {
    ViewKind view = ViewKind::kCamera;
    Raster frame;
    RowSpan span;
};

// One instant: its phase, the shift and time or why it is missing, and
// when shown its two pictures (the chosen view, then its partner).
struct PrintedInstant {
    PassPhase phase = PassPhase::kApproaching;
    PassInstant instant;
    std::array<PrintedPicture, kPicturesPerInstant> pictures;
};

class Page {
  public:
    Page(QPainter& painter, const QLocale& numbers) : painter_(painter), numbers_(numbers) {}

    static double Dots(double millimetres) {
        return millimetres * kDotsPerInch / kMillimetresPerInch;
    }
    static QRectF Box(double x, double y, double width, double height) {
        return {Dots(x), Dots(y), Dots(width), Dots(height)};
    }

    void Text(double x, double y, double width, double height, double points, bool bold,
              const QString& text, int flags = Qt::AlignLeft | Qt::AlignVCenter) {
        UseFont(points, bold);
        painter_.drawText(Box(x, y, width, height), flags, text);
    }

    // Text broken into lines within `width`; returns the height it takes
    // (millimetres).
    double Paragraph(double x, double y, double width, double points, bool bold,
                     const QString& text) {
        UseFont(points, bold);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        const QRectF used = painter_.boundingRect(Box(x, y, width, kPageHeight), flags, text);
        painter_.drawText(Box(x, y, width, kPageHeight), flags, text);
        return used.height() * kMillimetresPerInch / kDotsPerInch;
    }

    // A small label on white over a picture's top-left corner.
    void Label(double x, double y, const QString& text) {
        UseFont(kLabelPoints, false);
        const int flags = Qt::AlignLeft | Qt::AlignTop;
        const QRectF box = painter_.boundingRect(Box(x, y, kPageWidth, kPageHeight), flags, text);
        const double pad = Dots(kOutlineWidth * 2);
        painter_.fillRect(box.adjusted(-pad, 0, pad, 0), Qt::white);
        painter_.drawText(box, flags, text);
    }

    // A picture at the sheet's one scale, outlined, with its camera's row
    // marked on both sides.
    void Picture(double x, double y, const Raster& picture) {
        const double width = picture.Width() * kMillimetresPerPixel;
        const double height = picture.Height() * kMillimetresPerPixel;
        const QRectF box = Box(x, y, width, height);
        painter_.drawImage(box, ImageView(picture));
        Outline(box);
        const double row = y + (kCameraRow + 0.5) * kMillimetresPerPixel;
        Triangle(x - kMarkGap, row, Qt::RightArrow);
        Triangle(x + width + kMarkGap, row, Qt::LeftArrow);
    }

    // A filled triangle with its tip at (x, y), pointing as `direction`.
    void Triangle(double x, double y, Qt::ArrowType direction) {
        const double half = kMarkSize / 2;
        QPolygonF corners;
        switch (direction) {
            case Qt::RightArrow:
                corners << QPointF(x, y) << QPointF(x - kMarkSize, y - half)
                        << QPointF(x - kMarkSize, y + half);
                break;
            case Qt::LeftArrow:
                corners << QPointF(x, y) << QPointF(x + kMarkSize, y - half)
                        << QPointF(x + kMarkSize, y + half);
                break;
            case Qt::DownArrow:
                corners << QPointF(x, y) << QPointF(x - half, y - kMarkSize)
                        << QPointF(x + half, y - kMarkSize);
                break;
            default:
                corners << QPointF(x, y) << QPointF(x - half, y + kMarkSize)
                        << QPointF(x + half, y + kMarkSize);
                break;
        }
        for (QPointF& corner : corners) {
            corner = QPointF(Dots(corner.x()), Dots(corner.y()));
        }
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(Qt::black);
        painter_.drawPolygon(corners);
        painter_.setBrush(Qt::NoBrush);
    }

    void Line(double x1, double y1, double x2, double y2, double width = kRuleWidth) {
        painter_.setPen(QPen(Qt::black, Dots(width)));
        painter_.drawLine(QPointF(Dots(x1), Dots(y1)), QPointF(Dots(x2), Dots(y2)));
    }

    void Outline(const QRectF& box) {
        painter_.setPen(QPen(Qt::black, Dots(kOutlineWidth)));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(box);
    }

    QString Number(double value, int decimals) const {
        return numbers_.toString(value, 'f', decimals);
    }
    QString Number(int value) const { return numbers_.toString(value); }

  private:
    // Also the black pen text needs: with none, Qt neither draws nor
    // measures text.
    void UseFont(double points, bool bold) {
        QFont font(QString::fromLatin1(kFontFamily));
        font.setPointSizeF(points);
        font.setBold(bold);
        painter_.setFont(font);
        painter_.setPen(Qt::black);
    }

    QPainter& painter_;
    const QLocale& numbers_;
};

// A table: a header row and rows of cells, columns as shares of `width`.
template <std::size_t kColumns>
class Table {
  public:
    Table(Page& page, double x, double y, double width, const std::array<double, kColumns>& shares)
        : page_(page), x_(x), y_(y), width_(width), shares_(shares) {}

    void Row(const std::array<QString, kColumns>& cells, bool header = false) {
        const double height = header ? kTableHeaderHeight : kTableRowHeight;
        double x = x_;
        for (std::size_t column = 0; column < kColumns; ++column) {
            const double cell = width_ * shares_[column];
            page_.Outline(Page::Box(x, y_, cell, height));
            if (!cells[column].isEmpty()) {
                page_.Text(x + kCellPadding, y_, cell - 2 * kCellPadding, height, kSmallPoints,
                           header, cells[column],
                           (column == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter |
                               Qt::TextWordWrap);
            }
            x += cell;
        }
        y_ += height;
    }

    double Bottom() const { return y_; }

  private:
    Page& page_;
    double x_;
    double y_;
    double width_;
    std::array<double, kColumns> shares_;
};

// "1a", "1b", "2a", ...: the name of an instant's picture.
QString PictureName(const Page& page, int instant, int picture) {
    return page.Number(instant + 1) + QChar(u'a' + picture);
}

const QString& InstantCaption(const WorksheetWording& wording, PassPhase phase) {
    switch (phase) {
        case PassPhase::kApproaching:
            return Words(wording, kApproachingInstant);
        case PassPhase::kAbreast:
            return Words(wording, kAbreastInstant);
        case PassPhase::kReceding:
            break;
    }
    return Words(wording, kRecedingInstant);
}

const QString& PhaseName(const WorksheetWording& wording, PassPhase phase) {
    switch (phase) {
        case PassPhase::kApproaching:
            return Words(wording, kApproachingPhase);
        case PassPhase::kAbreast:
            return Words(wording, kAbreastPhase);
        case PassPhase::kReceding:
            break;
    }
    return Words(wording, kRecedingPhase);
}

QString AbsenceText(const WorksheetWording& wording, const Page& page,
                    PassInstant::Absence absence) {
    const Text text = absence == PassInstant::Absence::kNotInRun ? kNotInRun : kOutsideFrame;
    return Words(wording, text)
        .arg(page.Number(controls::kShiftMinimum), page.Number(controls::kShiftMaximum));
}

// The settings, one per line, as both pages name them.
std::array<QString, 5> SettingLines(const WorksheetSettings& settings,
                                    const WorksheetWording& wording, const Page& page,
                                    double speedRatio) {
    return {
        Words(wording, kObject).arg(settings.objectTitle),
        Words(wording, kSpeed).arg(page.Number(speedRatio, controls::kSpeedDecimals)),
        Words(wording, kGamma).arg(page.Number(LorentzFactor(speedRatio), kGammaDecimals)),
        Words(wording, kDistance).arg(page.Number(settings.cameraDistance)),
        Words(wording, settings.sampling == Sampling::kArea ? kAreaSampling : kPointsSampling),
    };
}

void DrawHeader(Page& page, const QString& heading, const QString& right) {
    page.Text(kMargin, kMargin, kPageWidth - 2 * kMargin, kTitleHeight, kTitlePoints, true,
              heading);
    page.Text(kMargin, kMargin, kPageWidth - 2 * kMargin, kTitleHeight, kTextPoints, false, right,
              Qt::AlignRight | Qt::AlignVCenter);
}

void DrawFooter(Page& page, const WorksheetWording& wording) {
    page.Text(kMargin, kPageHeight - kMargin - kFooterHeight, kPageWidth - 2 * kMargin,
              kFooterHeight, kSmallPoints, false, Words(wording, kFooter),
              Qt::AlignHCenter | Qt::AlignBottom);
}

// The scale bar with its left end at (x, y): ticks and their pixel counts.
void DrawScaleBar(Page& page, const WorksheetWording& wording, double x, double y) {
    page.Text(x, y - kLineHeight - kTickHeight, kLeftWidth, kLineHeight, kSmallPoints, true,
              Words(wording, kScale), Qt::AlignLeft | Qt::AlignBottom);
    const double length = kScaleBarPixels * kMillimetresPerPixel;
    page.Line(x, y, x + length, y);
    constexpr double kTickLabelWidth = 10.0;
    for (int pixels = 0; pixels <= kScaleBarPixels; pixels += kScaleTickPixels) {
        const double tick = x + pixels * kMillimetresPerPixel;
        page.Line(tick, y - kTickHeight, tick, y);
        page.Text(tick - kTickLabelWidth / 2, y + kMarkGap, kTickLabelWidth, kLineHeight,
                  kLabelPoints, false, page.Number(pixels), Qt::AlignHCenter | Qt::AlignTop);
    }
    page.Text(x + length + kTickLabelWidth / 2, y + kMarkGap, kTickLabelWidth, kLineHeight,
              kLabelPoints, false, Words(wording, kScaleUnit), Qt::AlignLeft | Qt::AlignTop);
}

void DrawStudentsPage(Page& page, const WorksheetSettings& settings,
                      const WorksheetWording& wording, double speedRatio,
                      const std::array<PrintedInstant, kInstants>& instants) {
    DrawHeader(page, Words(wording, kHeading), Words(wording, kNameAndDate));

    // The left column: settings, the rest picture and the scale, the task
    // and the table.
    double y = kBodyTop;
    page.Text(kMargin, y, kLeftWidth, kHeadingHeight, kHeadingPoints, true,
              Words(wording, kSettings));
    y += kHeadingHeight;
    for (const QString& line : SettingLines(settings, wording, page, speedRatio)) {
        page.Text(kMargin, y, kLeftWidth, kLineHeight, kTextPoints, false, line);
        y += kLineHeight;
    }
    y += kSectionGap;
    page.Text(kMargin, y, kLeftWidth, kHeadingHeight, kHeadingPoints, true,
              Words(wording, kRestHeading));
    y += kHeadingHeight;
    page.Picture(kRestLeft, y, *settings.objectPicture);
    DrawScaleBar(page, wording, kRestLeft + kRestWidthMm + kScaleBarGap,
                 y + kRestHeightMm - kLineHeight);
    y += kRestHeightMm + kSectionGap;

    page.Text(kMargin, y, kLeftWidth, kHeadingHeight, kHeadingPoints, true,
              Words(wording, kTaskHeading));
    y += kHeadingHeight;
    y += page.Paragraph(kMargin, y, kLeftWidth, kTextPoints, false, Words(wording, kTask));
    // The marks' legend, drawn as the marks are: a pair of triangles, then
    // what they mark.
    constexpr double kLegendGap = 1.0;
    constexpr double kLegendItem = 50.0;
    const double legendRow = y + kLegendGap + kLineHeight / 2;
    const double pairWidth = 2 * kMarkSize + kLegendGap;
    page.Triangle(kMargin + kMarkSize, legendRow, Qt::RightArrow);
    page.Triangle(kMargin + kMarkSize + kLegendGap, legendRow, Qt::LeftArrow);
    page.Text(kMargin + pairWidth + 2 * kLegendGap, y + kLegendGap, kLegendItem, kLineHeight,
              kSmallPoints, false, Words(wording, kRowMark));
    const double columnMarks = kMargin + kLegendItem;
    page.Triangle(columnMarks + kMarkSize / 2, legendRow + kMarkSize / 2, Qt::DownArrow);
    page.Triangle(columnMarks + kMarkSize * 3 / 2 + kLegendGap, legendRow - kMarkSize / 2,
                  Qt::UpArrow);
    page.Text(columnMarks + pairWidth + 2 * kLegendGap, y + kLegendGap, kLegendItem, kLineHeight,
              kSmallPoints, false, Words(wording, kColumnMark));
    y += kLineHeight + 2 * kLegendGap + kSectionGap;

    Table<kStudentColumns.size()> table(page, kMargin, y, kLeftWidth, kStudentColumns);
    table.Row({Words(wording, kPicture), Words(wording, kLengthInPicture), Words(wording, kRatio)},
              true);
    table.Row({Words(wording, kAtRest), QString(), QString()});
    for (int instant = 0; instant < kInstants; ++instant) {
        const PrintedInstant& printed = instants[static_cast<std::size_t>(instant)];
        for (int picture = 0; picture < kPicturesPerInstant; ++picture) {
            const QString none = printed.instant.Shown() ? QString() : QStringLiteral("—");
            table.Row({PictureName(page, instant, picture), none, none});
        }
    }
    y = table.Bottom() + kSectionGap;
    page.Paragraph(kMargin, y, kLeftWidth, kTextPoints, false, Words(wording, kQuestions));

    // The right column: the instants, each a caption and two pictures.
    double top = kBodyTop;
    for (int index = 0; index < kInstants; ++index) {
        const PrintedInstant& printed = instants[static_cast<std::size_t>(index)];
        const QString number = page.Number(index + 1) + QStringLiteral("  ");
        const double pairHeight =
            2 * (kMarkSize + kMarkGap) + kPicturesPerInstant * kFrameHeightMm + kPairGap;
        if (!printed.instant.Shown()) {
            page.Text(kFramesLeft, top, kFrameWidthMm, kCaptionLine, kTextPoints, true,
                      number + PhaseName(wording, printed.phase));
            page.Text(kFramesLeft, top + kCaptionLine, kFrameWidthMm, kCaptionHeight - kCaptionLine,
                      kSmallPoints, false, Words(wording, kCannotBeShown));
            top += kCaptionHeight;
            const double inset = kMarkSize + kMarkGap;
            page.Outline(
                Page::Box(kFramesLeft, top + inset, kFrameWidthMm, pairHeight - 2 * inset));
            page.Text(kFramesLeft + 2 * kCellPadding, top + inset, kFrameWidthMm - 4 * kCellPadding,
                      pairHeight - 2 * inset, kTextPoints, false,
                      AbsenceText(wording, page, printed.instant.absence),
                      Qt::AlignCenter | Qt::TextWordWrap);
            top += pairHeight + kInstantGap;
            continue;
        }
        page.Text(kFramesLeft, top, kFrameWidthMm, kCaptionLine, kTextPoints, true,
                  number + InstantCaption(wording, printed.phase));
        page.Text(
            kFramesLeft, top + kCaptionLine, kFrameWidthMm, kCaptionHeight - kCaptionLine,
            kSmallPoints, false,
            Words(wording, kInstantTime)
                .arg(page.Number(printed.instant.shift), page.Number(printed.instant.cameraTime)));
        top += kCaptionHeight;
        // The camera's position, frame column 1150, above and below the
        // pair.
        const double camera = kFramesLeft + (kCameraColumn + 0.5) * kMillimetresPerPixel;
        page.Triangle(camera, top + kMarkSize, Qt::DownArrow);
        top += kMarkSize + kMarkGap;
        for (int picture = 0; picture < kPicturesPerInstant; ++picture) {
            const PrintedPicture& printedPicture =
                printed.pictures[static_cast<std::size_t>(picture)];
            page.Picture(kFramesLeft, top, printedPicture.frame);
            page.Label(kFramesLeft + kOutlineWidth, top + kOutlineWidth,
                       PictureName(page, index, picture) + QStringLiteral("  ") +
                           ViewTitle(wording, printedPicture.view));
            top += kFrameHeightMm + kPairGap;
        }
        top += kMarkGap - kPairGap;
        page.Triangle(camera, top, Qt::UpArrow);
        top += kMarkSize + kInstantGap;
    }
    DrawFooter(page, wording);
}

void DrawTeachersPage(Page& page, const WorksheetSettings& settings,
                      const WorksheetWording& wording, double speedRatio, const RowSpan& atRest,
                      const std::array<PrintedInstant, kInstants>& instants) {
    DrawHeader(page, Words(wording, kSolutionsHeading), Words(wording, kDocumentTitle));
    const double width = kPageWidth - 2 * kMargin;
    double y = kBodyTop;
    QString settingsLine;
    for (const QString& line : SettingLines(settings, wording, page, speedRatio)) {
        settingsLine += (settingsLine.isEmpty() ? QString() : QStringLiteral("   ·   ")) + line;
    }
    y += page.Paragraph(kMargin, y, width, kTextPoints, false, settingsLine);
    y += page.Paragraph(kMargin, y, width, kTextPoints, false,
                        Words(wording, kSolutionsScale)
                            .arg(page.Number(1.0 / kMillimetresPerPixel, kMillimetreDecimals)));
    y += kSectionGap;

    const auto length = [&](const RowSpan& span) {
        if (span.Empty()) {
            return Words(wording, kNoLength);
        }
        return Words(wording, span.Cut() ? kCutLength : kLength)
            .arg(page.Number(span.Pixels()),
                 page.Number(span.Pixels() * kMillimetresPerPixel, kMillimetreDecimals));
    };
    const auto ratio = [&](const RowSpan& span) {
        if (span.Empty() || atRest.Empty()) {
            return QStringLiteral("—");
        }
        const QString value =
            page.Number(static_cast<double>(span.Pixels()) / atRest.Pixels(), kRatioDecimals);
        return span.Cut() ? QStringLiteral("≥ ") + value : value;
    };

    Table<kTeacherColumns.size()> table(page, kMargin, y, width, kTeacherColumns);
    table.Row(
        {Words(wording, kPicture), Words(wording, kInstantColumn), Words(wording, kLengthColumn),
         Words(wording, kRatioColumn), Words(wording, kExpectedColumn)},
        true);
    table.Row({Words(wording, kAtRest), QString(), length(atRest),
               atRest.Empty() ? QStringLiteral("—") : QStringLiteral("1"), QString()});
    bool anyCut = false;
    for (int index = 0; index < kInstants; ++index) {
        const PrintedInstant& printed = instants[static_cast<std::size_t>(index)];
        for (int picture = 0; picture < kPicturesPerInstant; ++picture) {
            const PrintedPicture& shown = printed.pictures[static_cast<std::size_t>(picture)];
            const QString name = PictureName(page, index, picture) + QStringLiteral("  ") +
                                 ViewTitle(wording, shown.view);
            if (!printed.instant.Shown()) {
                table.Row({name, Words(wording, kNotShown), QStringLiteral("—"),
                           QStringLiteral("—"), QString()});
                continue;
            }
            anyCut = anyCut || shown.span.Cut();
            const Expectation expected = Expected(shown.view, printed.phase, speedRatio);
            table.Row({name,
                       Words(wording, kInstantShort)
                           .arg(page.Number(printed.instant.shift),
                                page.Number(printed.instant.cameraTime)),
                       length(shown.span), ratio(shown.span),
                       QString::fromUtf8(expected.formula) + QStringLiteral(" = ") +
                           page.Number(expected.value, kRatioDecimals)});
        }
    }
    y = table.Bottom() + kSectionGap;

    page.Text(kMargin, y, width, kHeadingHeight, kHeadingPoints, true,
              Words(wording, kMeaningHeading));
    y += kHeadingHeight;
    const double gamma = LorentzFactor(speedRatio);
    const auto factor = [&](ViewKind view, PassPhase phase) {
        return page.Number(Expected(view, phase, speedRatio).value, kRatioDecimals);
    };
    std::vector<QString> meanings{
        Words(wording, kContractionMeaning).arg(page.Number(1.0 / gamma, kRatioDecimals))};
    const ViewKind upper =
        settings.view == ViewKind::kLightTravel ? ViewKind::kLightTravel : ViewKind::kCamera;
    meanings.push_back(
        Words(wording, upper == ViewKind::kCamera ? kCameraMeaning : kLightTravelMeaning)
            .arg(factor(upper, PassPhase::kApproaching), factor(upper, PassPhase::kReceding),
                 factor(upper, PassPhase::kAbreast)));
    meanings.push_back(
        settings.cameraDistance == 0
            ? Words(wording, kOnThePath)
            : Words(wording, kBesideThePath).arg(page.Number(settings.cameraDistance)));
    if (anyCut) {
        meanings.push_back(Words(wording, kCutMeaning));
    }
    if (atRest.Empty()) {
        meanings.push_back(Words(wording, kNoRowMeaning));
    }
    if (settings.sampling == Sampling::kPoints) {
        meanings.push_back(Words(wording, kSamplingMeaning));
    }
    for (const QString& meaning : meanings) {
        y += page.Paragraph(kMargin, y, width, kTextPoints, false, meaning) + kSectionGap / 2;
    }
    DrawFooter(page, wording);
}

}  // namespace

QString Worksheet::ObjectTitle(std::string_view object) {
    if (const auto index = ObjectCatalogue::IndexOf(object)) {
        return tr(ObjectCatalogue::kObjects[*index].title);
    }
    const std::filesystem::path path{std::string(object)};
    return QString::fromStdString(path.filename().string());
}

WorksheetWording Worksheet::InstalledWording() {
    WorksheetWording wording;
    for (std::size_t text = 0; text < kTextCount; ++text) {
        wording.texts[text] = tr(kTextSources[text]);
    }
    wording.numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    return wording;
}

ExportOutcome Worksheet::Write(const WorksheetSettings& settings,
                               const std::filesystem::path& target) {
    const std::atomic<bool> never{false};
    return Write(settings, InstalledWording(), target, never);
}

ExportOutcome Worksheet::Write(const WorksheetSettings& settings, const WorksheetWording& wording,
                               const std::filesystem::path& target,
                               const std::atomic<bool>& cancel) {
    const ExportOutcome cancelled{WriteFailure::Of(WriteFailure::Kind::kCancelled)};
    if (settings.objectPicture == nullptr) {
        return {WriteFailure::Of(WriteFailure::Kind::kInvalidSettings)};
    }
    if (std::optional<WriteFailure> refusal =
            FileWriter::Check(target, FileWriter::Target::kFile)) {
        return {std::move(refusal)};
    }
    const double speedRatio = controls::SpeedRatioForPosition(settings.speedPosition);

    // The pictures and their lengths first: rendering is the sheet's one
    // long step.
    const std::array<PassInstant, kInstants> chosen =
        WorksheetInstants(speedRatio).Choose(settings.cameraDistance, settings.view);
    std::array<PrintedInstant, kInstants> instants;
    for (std::size_t index = 0; index < instants.size(); ++index) {
        PrintedInstant& printed = instants[index];
        printed.phase = kPassPhases[index];
        printed.instant = chosen[index];
        const std::array<ViewKind, kPicturesPerInstant> views{
            settings.view, WorksheetInstants::Partner(settings.view)};
        for (std::size_t picture = 0; picture < views.size(); ++picture) {
            PrintedPicture& printedPicture = printed.pictures[picture];
            printedPicture.view = views[picture];
            if (!printed.instant.Shown()) {
                continue;
            }
            if (cancel) {
                return cancelled;
            }
            RenderState state = RenderState::ForShift(speedRatio, settings.cameraDistance,
                                                      printed.instant.shift, views[picture]);
            state.sampling = settings.sampling;
            printedPicture.frame = FreshFrame(*settings.objectPicture, state);
            printedPicture.span =
                CameraRowLength::OfFrame(printedPicture.frame, *settings.objectPicture, state);
        }
    }
    const RowSpan atRest = CameraRowLength::OfObject(*settings.objectPicture);
    if (cancel) {
        return cancelled;
    }

    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(), QPageLayout::Millimeter));
        writer.setResolution(kDotsPerInch);
        writer.setTitle(Words(wording, kDocumentTitle));
        writer.setCreator(QStringLiteral("relcam"));
        QPainter painter(&writer);
        if (!painter.isActive()) {
            return {WriteFailure::NotEncoded(kPdfName)};
        }
        Page page(painter, wording.numbers);
        DrawStudentsPage(page, settings, wording, speedRatio, instants);
        if (!writer.newPage()) {
            return {WriteFailure::NotEncoded(kPdfName)};
        }
        DrawTeachersPage(page, settings, wording, speedRatio, atRest, instants);
        if (!painter.end()) {
            return {WriteFailure::NotEncoded(kPdfName)};
        }
    }

    if (cancel) {
        return cancelled;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    return {FileWriter::Write(target, std::span(data, static_cast<std::size_t>(bytes.size())))};
}

}  // namespace relcam
