#include "FactoryVerseLists.h"

const VerseLists& factoryVerseLists() {
    static const VerseLists loaded = [] {
        VerseLists verseLists;
        if (auto error =
                loadVerseLists(QStringLiteral(ZEPHYRANE_FACTORY_DIR "/Data/6.HTA"), verseLists))
            qFatal("%s", qPrintable(error->message()));
        return verseLists;
    }();
    return loaded;
}
