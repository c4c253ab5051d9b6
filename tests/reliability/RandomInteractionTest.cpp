#include <QDebug>
#include <QTest>
#include <array>

#include "RandomSession.h"

using relcam::test::RandomSession;

namespace {

// Each seed's session; together they issue several thousand actions.
constexpr int kActionsPerSeed = 1500;
constexpr std::array<quint32, 4> kSeeds = {1, 2, 3, 4};

}  // namespace

class RandomInteractionTest : public QObject {
    Q_OBJECT

  private slots:
    void survivesRandomInteraction_data();
    void survivesRandomInteraction();
};

// RELCAM_SEED (and optionally RELCAM_ACTIONS) replays one session alone.
void RandomInteractionTest::survivesRandomInteraction_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("actions");
    bool seedGiven = false;
    const quint32 replaySeed = qEnvironmentVariable("RELCAM_SEED").toUInt(&seedGiven);
    if (seedGiven) {
        bool countGiven = false;
        const int actions = qEnvironmentVariableIntValue("RELCAM_ACTIONS", &countGiven);
        QTest::addRow("replay of seed %u", replaySeed)
            << replaySeed << (countGiven ? actions : kActionsPerSeed);
        return;
    }
    for (const quint32 seed : kSeeds) {
        QTest::addRow("seed %u", seed) << seed << kActionsPerSeed;
    }
}

void RandomInteractionTest::survivesRandomInteraction() {
    QFETCH(quint32, seed);
    QFETCH(int, actions);
    RandomSession session(seed, actions);
    session.Run();
    if (session.Failed()) {
        // A failure message is cut short; the log goes out in full first.
        qWarning().noquote() << session.RecentActions();
        QFAIL(qPrintable(session.Report()));
    }
}

QTEST_MAIN(RandomInteractionTest)
#include "RandomInteractionTest.moc"
