<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>NotesWindow</name>
    <message numerus="yes">
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="107"/>
        <source>%n rows of the notes file name no verse of the Quran: they are not listed, and stay in the file as they are.</source>
        <translation>
            <numerusform>%n row of the notes file names no verse of the Quran: it is not listed, and stays in the file as it is.</numerusform>
            <numerusform>%n rows of the notes file name no verse of the Quran: they are not listed, and stay in the file as they are.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Quran1</name>
    <message numerus="yes">
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="163"/>
        <source>%1 has %n verses; its last verse is shown.</source>
        <translation>
            <numerusform>%1 has %n verse; its last verse is shown.</numerusform>
            <numerusform>%1 has %n verses; its last verse is shown.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="287"/>
        <source>%n matches</source>
        <translation>
            <numerusform>%n match</numerusform>
            <numerusform>%n matches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="307"/>
        <source>%n verses hold all these words (F9)</source>
        <translation>
            <numerusform>%n verse holds all these words (F9)</numerusform>
            <numerusform>%n verses hold all these words (F9)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SimilarVersesCommand</name>
    <message numerus="yes">
        <location filename="../src/windows/mainwindow/SimilarVersesCommand.cpp" line="59"/>
        <source>%n similar verses</source>
        <translation>
            <numerusform>%n similar verse</numerusform>
            <numerusform>%n similar verses</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SimilarVersesWindow</name>
    <message numerus="yes">
        <location filename="../src/windows/mainwindow/SimilarVersesWindow.cpp" line="139"/>
        <source>%n verses like %1:</source>
        <translation>
            <numerusform>%n verse like %1:</numerusform>
            <numerusform>%n verses like %1:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VerseLists</name>
    <message numerus="yes">
        <location filename="../src/plain/corpus/VerseLists.cpp" line="126"/>
        <source>the file ends before this line, but it must hold a line for each of the %n verses</source>
        <translation>
            <numerusform>the file ends before this line, but it must hold a line for each of the %n verses</numerusform>
            <numerusform>the file ends before this line, but it must hold a line for each of the %n verses</numerusform>
        </translation>
    </message>
</context>
</TS>
