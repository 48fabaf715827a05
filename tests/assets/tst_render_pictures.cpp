/*
 * Runs the render_pictures build tool as a child process and checks both of its modes. The first
 * writes images of each SVG at given device pixel ratios, read back through
 * assets::fromDrawnAhead. The second writes square icons laid out as
 * '<size>x<size>/apps/<name>.png'. Each image written is compared pixel for pixel with drawnNow's
 * drawing of the same SVG in premultiplied ARGB, and the files written must be exactly the
 * expected set. Bad arguments must end in EXIT_FAILURE, with a 'render_pictures: ' line on stderr
 * and nothing written.
 */
#include "assets/picture_drawing.h"
#include "drawn_now.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>

// The build tool that draws the pictures ahead: the program's pictures at
// device pixel ratios, and the package's icons in the hicolor theme's
// layout. Whatever it writes must look exactly as the program draws the
// same picture.
class RenderPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsEachPictureAtEachRatio_data();
    void drawsEachPictureAtEachRatio();
    void drawsHicolorIcons_data();
    void drawsHicolorIcons();
    void refusesWhatItCannotDraw_data();
    void refusesWhatItCannotDraw();
};

namespace {

// The folder of the source SVGs; sourcePicture appends '<name>.svg' to it.
const QString kPictures = QStringLiteral(AMBERDOOR_PICTURES_DIR);

QString sourcePicture(const QString &name)
{
    return QStringLiteral("%1/%2.svg").arg(kPictures, name);
}

// exitCode stays -1 when the tool timed out or did not exit normally. No row expects -1, so such a
// run fails every check.
struct Run
{
    int exitCode = -1;
    QString errors;
};

// Waits up to a minute. stderr is read only after a normal exit; otherwise the default Run is
// returned.
Run renderPictures(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(AMBERDOOR_RENDER_PICTURES), arguments);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
        return {};
    return {tool.exitCode(), QString::fromLocal8Bit(tool.readAllStandardError())};
}

// The files below the folder, by their paths relative to it.
QSet<QString> filesBelow(const QString &folder)
{
    // Relative paths let the set be compared with names built the same way, such as
    // '48x48/apps/smiley.png'.
    QSet<QString> files;
    QDirIterator found(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (found.hasNext())
        files.insert(QDir(folder).relativeFilePath(found.next()));
    return files;
}

// The numbers as the tool takes them, between commas.
template<typename Number>
QString numbers(const QList<Number> &list)
{
    // For example, ratios {0.5, 1, 2} give '0.5,1,2' and sizes {16, 22, 256} give '16,22,256'.
    QStringList words;
    for (Number number : list)
        words.append(QString::number(number));
    return words.join(u',');
}

// What the program reads from a picture drawn ahead.
QImage readDrawnAhead(const QString &file)
{
    // Returns an empty QImage when the file cannot be opened, so the size comparison then fails
    // the row.
    QFile drawnAhead(file);
    if (!drawnAhead.open(QIODevice::ReadOnly))
        return {};
    return assets::fromDrawnAhead(drawnAhead.readAll());
}

} // namespace

// Ratios below 1 and fractional ratios are tried as well as whole ones, and one picture is not
// square.
void RenderPicturesTest::drawsEachPictureAtEachRatio_data()
{
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QList<qreal>>("ratios");

    QTest::newRow("the program's usual")
        << QStringList{QStringLiteral("heart"), QStringLiteral("frame_left")}
        << QList<qreal>{0.5, 1, 2};
    QTest::newRow("other ratios, a picture not square")
        << QStringList{QStringLiteral("arrow")} << QList<qreal>{1.5, 3};
}

void RenderPicturesTest::drawsEachPictureAtEachRatio()
{
    QFETCH(QStringList, pictures);
    QFETCH(QList<qreal>, ratios);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString folder = scratch.filePath(QStringLiteral("drawn"));
    // The output folder is named but not made here, so the tool must create it.
    QStringList arguments{QStringLiteral("--ratios"), numbers(ratios), folder};
    for (const QString &picture : pictures)
        arguments << sourcePicture(picture);
    const Run run = renderPictures(arguments);
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    // A run that succeeds must also write nothing on stderr.
    QCOMPARE(run.errors, QString());

    QSet<QString> expected;
    for (const QString &picture : pictures) {
        for (qreal ratio : ratios) {
            // The file name comes from the same assets::drawnAheadName that the program uses, so
            // the tool and the program agree on naming.
            const QString name = assets::drawnAheadName(sourcePicture(picture), ratio);
            expected.insert(name);
            const QImage drawn = readDrawnAhead(QDir(folder).filePath(name));
            const QImage drawnNowImage = drawnNow(sourcePicture(picture), {}, ratio);
            QCOMPARE(drawn.size(), drawnNowImage.size());
            QVERIFY2(drawn == premultiplied(drawnNowImage), qPrintable(name));
        }
    }
    // No extra files: exactly one for each picture and ratio.
    QCOMPARE(filesBelow(folder), expected);
}

void RenderPicturesTest::drawsHicolorIcons_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("iconName");
    QTest::addColumn<QList<int>>("sizes");

    QTest::newRow("the heart at the package's smallest, odd and largest sizes")
        << QStringLiteral("heart") << QStringLiteral("org.example.Amberdoor")
        << QList<int>{16, 22, 256};
    QTest::newRow("another picture, one size") << QStringLiteral("smiley")
                                               << QStringLiteral("smiley") << QList<int>{48};
}

void RenderPicturesTest::drawsHicolorIcons()
{
    QFETCH(QString, picture);
    QFETCH(QString, iconName);
    QFETCH(QList<int>, sizes);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString folder = scratch.filePath(QStringLiteral("icons"));
    const Run run = renderPictures({QStringLiteral("--hicolor"), iconName,
                                    QStringLiteral("--sizes"), numbers(sizes), folder,
                                    sourcePicture(picture)});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QCOMPARE(run.errors, QString());

    QSet<QString> expected;
    for (int size : sizes) {
        // For example, size 48 and name 'smiley' give '48x48/apps/smiley.png'.
        const QString icon = QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(iconName);
        expected.insert(icon);
        const QImage drawn(QDir(folder).filePath(icon));
        // Each icon is square at exactly the size named, and drawnNow draws it at ratio 1 for the
        // comparison.
        QCOMPARE(drawn.size(), QSize(size, size));
        // As the program draws its window icons.
        QVERIFY2(premultiplied(drawn)
                     == premultiplied(drawnNow(sourcePicture(picture), QSize(size, size), 1)),
                 qPrintable(icon));
    }
    // One PNG for each size, and no others.
    QCOMPARE(filesBelow(folder), expected);
}

// Asked for what it cannot do, the tool says why and ends in failure before
// writing anything, so that the build stops there.
void RenderPicturesTest::refusesWhatItCannotDraw_data()
{
    // complaint is text that one of the tool's own stderr lines must contain.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("complaint");

    // Placeholders, replaced in refusesWhatItCannotDraw once the scratch folder exists, because
    // the data function runs before that folder is made.
    const QString out = QStringLiteral("@OUT@");
    const QString heart = sourcePicture(QStringLiteral("heart"));
    const QString usage = QStringLiteral("usage: render_pictures");
    const QString notSvg = QStringLiteral("is not an SVG picture");

    QTest::newRow("nothing") << QStringList{} << usage;
    QTest::newRow("no ratios") << QStringList{out, heart} << usage;
    QTest::newRow("ratios without a number") << QStringList{"--ratios", "", out, heart} << usage;
    // Every ratio in the list must be valid; a single 0 among good ratios refuses the whole list.
    QTest::newRow("ratio 0") << QStringList{"--ratios", "1,0", out, heart} << usage;
    QTest::newRow("ratio below 0") << QStringList{"--ratios", "-2", out, heart} << usage;
    QTest::newRow("ratio not a number") << QStringList{"--ratios", "2x", out, heart} << usage;
    // 2048 is above the largest ratio the tool accepts.
    QTest::newRow("ratio too large") << QStringList{"--ratios", "2048", out, heart} << usage;
    QTest::newRow("no pictures") << QStringList{"--ratios", "1", out} << usage;
    // '--ratio' is not accepted as short for '--ratios'.
    QTest::newRow("unknown option") << QStringList{"--ratio", "1", out, heart} << usage;
    // A missing file gets the same complaint as a file that is not an SVG.
    QTest::newRow("picture not there")
        << QStringList{"--ratios", "1", out, "@MISSING@"} << notSvg;
    QTest::newRow("picture not SVG") << QStringList{"--ratios", "1", out, "@NOT_SVG@"} << notSvg;

    QTest::newRow("hicolor without sizes")
        << QStringList{"--hicolor", "icon", "--sizes", "", out, heart} << usage;
    QTest::newRow("hicolor size 0")
        << QStringList{"--hicolor", "icon", "--sizes", "16,0", out, heart} << usage;
    QTest::newRow("hicolor size not whole")
        << QStringList{"--hicolor", "icon", "--sizes", "22.5", out, heart} << usage;
    QTest::newRow("hicolor without a picture")
        << QStringList{"--hicolor", "icon", "--sizes", "16", out} << usage;
    QTest::newRow("hicolor from two pictures")
        << QStringList{"--hicolor", "icon", "--sizes", "16", out, heart, heart} << usage;
    QTest::newRow("hicolor without an icon name")
        << QStringList{"--hicolor", "", "--sizes", "16", out, heart} << usage;
    // An icon name may not contain '/', which would put the icon outside apps/.
    QTest::newRow("hicolor icon name with a folder")
        << QStringList{"--hicolor", "apps/icon", "--sizes", "16", out, heart} << usage;
    QTest::newRow("hicolor picture not SVG")
        << QStringList{"--hicolor", "icon", "--sizes", "16", out, "@NOT_SVG@"} << notSvg;
    // The complaint gives the picture's own size, which is 150 by 226 for frame_left.
    QTest::newRow("hicolor picture not square")
        << QStringList{"--hicolor", "icon", "--sizes", "16", out,
                       sourcePicture(QStringLiteral("frame_left"))}
        << QStringLiteral("is 150 by 226 pixels: an icon is drawn from a square picture");
}

void RenderPicturesTest::refusesWhatItCannotDraw()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, complaint);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString folder = scratch.filePath(QStringLiteral("out"));
    // A file named .svg whose content is plain text, so the tool must check the content and not
    // the name.
    const QString notSvg = scratch.filePath(QStringLiteral("notes.svg"));
    QFile notes(notSvg);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("Not a picture, only words.\n");
    notes.close();
    arguments.replaceInStrings(QStringLiteral("@OUT@"), folder);
    arguments.replaceInStrings(QStringLiteral("@NOT_SVG@"), notSvg);
    arguments.replaceInStrings(QStringLiteral("@MISSING@"), scratch.filePath(QStringLiteral("missing.svg")));

    const Run run = renderPictures(arguments);
    QCOMPARE(run.exitCode, EXIT_FAILURE);
    // Qt may have warned about the picture first.
    const QStringList said = run.errors.split(QLatin1Char('\n'));
    // Passes when any line starts with the tool's prefix and contains the complaint, wherever that
    // line falls among the others.
    const bool complained = std::any_of(said.begin(), said.end(), [&](const QString &line) {
        return line.startsWith(QStringLiteral("render_pictures: ")) && line.contains(complaint);
    });
    QVERIFY2(complained, qPrintable(run.errors));
    // An empty set holds both when the folder was never made and when it was made but left empty.
    QCOMPARE(filesBelow(folder), QSet<QString>());
}

QTEST_MAIN(RenderPicturesTest)
#include "tst_render_pictures.moc"
