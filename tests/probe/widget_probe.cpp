// Built against the logic libraries only: the widget header must not be found.
#include <QWidget>

int ixoWidgetProbe() { return sizeof(QWidget); }
