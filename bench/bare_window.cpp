// The smallest Qt Widgets program with a menu bar: what the benchmark
// compares Amberdoor with.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.menuBar()->addMenu(QStringLiteral("&Options"));
    window.resize(307, 232);
    window.show();
    return app.exec();
}
