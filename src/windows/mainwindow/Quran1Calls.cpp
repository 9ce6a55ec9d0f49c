// What tests and the other windows ask of the window, answered by the components that own it.
#include "mainwindow/Quran1.h"

#include "data/SettingsRow.h"
#include "mainwindow/ReadingView.h"
#include "mainwindow/SearchBar.h"
#include "mainwindow/SurahCopyCommand.h"

void Quran1::Command2_Click() {
    reading_->enter();
}

void Quran1::Command14_Click() {
    reading_->openSurahCopy();
}

Surat1* Quran1::surat1() {
    return surahCopy_->window();
}

SurahReader& Quran1::surahReading() {
    return *surahCopy_;
}

void Quran1::goToVerse(const Surah& surah, int verse) {
    reading_->goToVerse(surah, verse);
}

QString Quran1::Text2() const {
    return sources.Data2->read(settings::kLanguage);
}
QString Quran1::Text13() const {
    return sources.Data2->value(settings::kEnglishBold.key);
}

const QString& Quran1::Text6() const {
    return searchBar_->countWord();
}
