// The yardstick for start-up: an empty Qt Widgets window, shown and left alone.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("empty"));
    window.resize(511, 418);
    window.show();
    return app.exec();
}
