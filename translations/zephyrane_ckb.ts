<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ku_IQ" sourcelanguage="en">
<context>
    <name>ArabicFontNotice</name>
    <message>
        <location filename="../src/windows/platform/ArabicFontNotice.cpp" line="15"/>
        <source>No installed font writes Arabic: the verses and every Arabic text show as empty boxes.
Install one, for example with the Debian packages fonts-hosny-amiri or fonts-noto-core, then start the program again.</source>
        <translation>هیچ فۆنتێکی دامەزراو عەرەبی نانووسێت: ئایەتەکان و هەموو دەقێکی عەرەبی وەک چوارگۆشەی بەتاڵ دەردەکەون.
یەکێک دابمەزرێنە، بۆ نموونە بە پاکێجەکانی دێبیان fonts-hosny-amiri یان fonts-noto-core، پاشان بەرنامەکە دووبارە بکەرەوە.</translation>
    </message>
</context>
<context>
    <name>BY1</name>
    <message>
        <location filename="../src/windows/presentation/BY1.cpp" line="41"/>
        <source>About Zephyrane</source>
        <translation>دەربارەی Zephyrane</translation>
    </message>
    <message>
        <location filename="../src/windows/presentation/BY1.cpp" line="42"/>
        <source>Zephyrane</source>
        <translation>Zephyrane</translation>
    </message>
    <message>
        <location filename="../src/windows/presentation/BY1.cpp" line="44"/>
        <source>The program&apos;s name and the credit for its texts. Any key closes the window.</source>
        <translation>ناوی بەرنامەکە و سەرچاوەی دەقەکانی. هەر کلیلێک پەنجەرەکە دادەخات.</translation>
    </message>
</context>
<context>
    <name>CaptionWriter</name>
    <message>
        <location filename="../src/windows/presentation/CaptionWriter.cpp" line="68"/>
        <source>%1, up and down</source>
        <translation>%1، جووڵاندنی ستوونی</translation>
    </message>
    <message>
        <location filename="../src/windows/presentation/CaptionWriter.cpp" line="70"/>
        <source>%1, sideways</source>
        <translation>%1، جووڵاندنی ئاسۆیی</translation>
    </message>
</context>
<context>
    <name>Copy1</name>
    <message>
        <location filename="../src/windows/copying/Copy1.cpp" line="85"/>
        <source>Copy</source>
        <translation>وه‌ركَرتن</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Copy1.cpp" line="86"/>
        <source>Copied text</source>
        <translation>دەقی لەبەرگیراو</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Copy1.cpp" line="87"/>
        <source>The text of the chosen verses, to select and copy with the field&apos;s commands.</source>
        <translation>دەقی ئایەتە هەڵبژێردراوەکان، بۆ دیاریکردن و لەبەرگرتنەوە بە فەرمانەکانی خانەکە.</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Copy1.cpp" line="88"/>
        <source>Position in the text</source>
        <translation>شوێن لە دەقدا</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Copy1.cpp" line="89"/>
        <source>Where the lines in view stand in the whole text.</source>
        <translation>شوێنی دێڕە دیارەکان لە هەموو دەقەکەدا.</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Copy1.cpp" line="90"/>
        <source>Letter size</source>
        <translation>قەبارەی پیت</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Copy1.cpp" line="90"/>
        <source>The letter size of the copied text.</source>
        <translation>قەبارەی پیتی دەقی لەبەرگیراو.</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Copy1.cpp" line="91"/>
        <source>Alignment</source>
        <translation>ڕیزکردن</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Copy1.cpp" line="92"/>
        <source>Aligns the lines to the left, to the centre or to the right.</source>
        <translation>دێڕەکان بەلای چەپ، ناوەڕاست یان ڕاستدا ڕیز دەکات.</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Copy1.cpp" line="136"/>
        <source>Selection copied</source>
        <translation>دیاریکراوەکە کۆپی کرا</translation>
    </message>
</context>
<context>
    <name>CopyOptionsDialog</name>
    <message>
        <location filename="../src/windows/copying/CopyOptionsDialog.cpp" line="14"/>
        <source>With vowel marks</source>
        <translation>لەگەڵ نیشانەکانی بزوێن</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/CopyOptionsDialog.cpp" line="17"/>
        <source>Ornate brackets ﴾ ﴿ around the verse</source>
        <translation>ئایەت لەناو کەوانەی نەخشێنراو ﴿ ﴾</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/CopyOptionsDialog.cpp" line="19"/>
        <source>Copy Options</source>
        <translation>هەڵبژاردەکانی لەبەرگرتنەوە</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/CopyOptionsDialog.cpp" line="26"/>
        <source>As the verse pane shows it (البقرة 255)</source>
        <translation>وەک لە خانەی ئایەتدا دیارە (البقرة 255)</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/CopyOptionsDialog.cpp" line="26"/>
        <source>As numbers (2:255)</source>
        <translation>بە ژمارە (2:255)</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/CopyOptionsDialog.cpp" line="27"/>
        <source>Surah name and numbers (Al-Baqarah 2:255)</source>
        <translation>ناوی سوورەت و ژمارەکان (البقرة ٢:٢٥٥)</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/CopyOptionsDialog.cpp" line="28"/>
        <source>Western (0123)</source>
        <translation>ڕۆژئاوایی (0123)</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/CopyOptionsDialog.cpp" line="28"/>
        <source>Arabic-Indic (٠١٢٣)</source>
        <translation>عەرەبی-هیندی (٠١٢٣)</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/CopyOptionsDialog.cpp" line="39"/>
        <source>OK</source>
        <translation>باشە</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/CopyOptionsDialog.cpp" line="36"/>
        <source>Reference:</source>
        <translation>سەرچاوەی ئایەت:</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/CopyOptionsDialog.cpp" line="37"/>
        <source>Digits of the reference:</source>
        <translation>ژمارەکانی سەرچاوە:</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <location filename="../src/windows/presentation/DialogButtons.cpp" line="10"/>
        <source>Cancel</source>
        <translation>وازهێنان</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="51"/>
        <location filename="../src/windows/copying/ExportButton.cpp" line="52"/>
        <location filename="../src/windows/copying/ExportButton.cpp" line="54"/>
        <source>Export</source>
        <translation>هەناردن</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="53"/>
        <source>Save the text as PDF, HTML or ODT, or print it</source>
        <translation>دەقەکە وەک PDF یان HTML یان ODT پاشەکەوت بکە، یان چاپی بکە</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="55"/>
        <source>Save as &amp;PDF...</source>
        <translation>پاشەکەوتکردن وەک &amp;PDF...</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="56"/>
        <source>Save as &amp;HTML...</source>
        <translation>پاشەکەوتکردن وەک &amp;HTML...</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="57"/>
        <source>Save as &amp;ODT...</source>
        <translation>پاشەکەوتکردن وەک &amp;ODT...</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="58"/>
        <source>P&amp;rint...</source>
        <translation>&amp;چاپکردن...</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="70"/>
        <location filename="../src/windows/copying/ExportButton.cpp" line="97"/>
        <source>Save the text</source>
        <translation>پاشەکەوتکردنی دەق</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="74"/>
        <source>Quran text</source>
        <translation>دەقی قورئان</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="80"/>
        <source>Saving the text...</source>
        <translation>دەقەکە پاشەکەوت دەکرێت...</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="80"/>
        <location filename="../src/windows/copying/ExportButton.cpp" line="108"/>
        <source>Cancel</source>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="81"/>
        <source>Saving the text</source>
        <translation>دەقەکە پاشەکەوت دەکرێت</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="98"/>
        <source>The text could not be saved to %1:
%2</source>
        <translation>نەتوانرا دەقەکە لە ‎%1‎ پاشەکەوت بکرێت:
%2</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="108"/>
        <source>Printing the text...</source>
        <translation>دەقەکە چاپ دەکرێت...</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="109"/>
        <source>Printing the text</source>
        <translation>دەقەکە چاپ دەکرێت</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="112"/>
        <source>Print</source>
        <translation>چاپکردن</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="112"/>
        <source>The text could not be printed.</source>
        <translation>نەتوانرا دەقەکە چاپ بکرێت.</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <location filename="../src/plain/corpus/FileError.h" line="14"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/plain/corpus/FileError.h" line="15"/>
        <source>%1, line %2: %3</source>
        <translation>%1، دێڕی %2: %3</translation>
    </message>
</context>
<context>
    <name>FileSave</name>
    <message>
        <location filename="../src/plain/data/FileSave.cpp" line="22"/>
        <location filename="../src/plain/data/FileSave.cpp" line="23"/>
        <source>the disk is full</source>
        <translation>دیسکەکە پڕە</translation>
    </message>
    <message>
        <location filename="../src/plain/data/FileSave.cpp" line="24"/>
        <source>the file is too large for that disk</source>
        <translation>فایلەکە بۆ ئەو دیسکە زۆر گەورەیە</translation>
    </message>
    <message>
        <location filename="../src/plain/data/FileSave.cpp" line="25"/>
        <source>the disk is write-protected</source>
        <translation>دیسکەکە لە نووسین پارێزراوە</translation>
    </message>
    <message>
        <location filename="../src/plain/data/FileSave.cpp" line="26"/>
        <location filename="../src/plain/data/FileSave.cpp" line="27"/>
        <source>you may not write to that folder</source>
        <translation>مۆڵەتت نییە لەو بوخچەیەدا بنووسیت</translation>
    </message>
    <message>
        <location filename="../src/plain/data/FileSave.cpp" line="28"/>
        <source>the folder does not exist</source>
        <translation>بوخچەکە بوونی نییە</translation>
    </message>
    <message>
        <location filename="../src/plain/data/FileSave.cpp" line="29"/>
        <source>the disk could not be written</source>
        <translation>نەتوانرا لەسەر دیسکەکە بنووسرێت</translation>
    </message>
    <message>
        <location filename="../src/plain/data/FileSave.cpp" line="35"/>
        <source>the system reports: %1</source>
        <translation>سیستەمەکە دەڵێت: %1</translation>
    </message>
    <message>
        <location filename="../src/plain/data/FileSave.cpp" line="53"/>
        <source>the writing stopped before the end</source>
        <translation>نووسین پێش کۆتاییەکەی ڕاوەستا</translation>
    </message>
</context>
<context>
    <name>GoToVerseDialog</name>
    <message>
        <location filename="../src/windows/mainwindow/GoToVerseDialog.cpp" line="38"/>
        <source>Go to Verse…</source>
        <translation>چوون بۆ ئایەت…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/GoToVerseDialog.cpp" line="50"/>
        <source>Verse:</source>
        <translation>ئایەت:</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/GoToVerseDialog.cpp" line="52"/>
        <source>Go</source>
        <translation>بڕۆ</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/GoToVerseDialog.cpp" line="49"/>
        <source>Surah (number or name), or juz N or page N:</source>
        <translation>سوورەت (ژمارە یان ناو)، یان بەش و ژمارەکەی، یان لاپەڕە و ژمارەکەی:</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/GoToVerseDialog.cpp" line="75"/>
        <source>No surah has that number or name.</source>
        <translation>هیچ سوورەتێک بەو ژمارە یان ناوە نییە.</translation>
    </message>
</context>
<context>
    <name>HiddenVerseMode</name>
    <message>
        <location filename="../src/windows/mainwindow/HiddenVerseMode.cpp" line="81"/>
        <source>Hide the verse</source>
        <translation>شاردنەوەی ئایەت</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/HiddenVerseMode.cpp" line="82"/>
        <source>Hide the explanations with it</source>
        <translation>شاردنەوەی ڕاڤەکان لەگەڵیدا</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/HiddenVerseMode.cpp" line="83"/>
        <source>Show the next word</source>
        <translation>پیشاندانی وشەی دواتر</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/HiddenVerseMode.cpp" line="84"/>
        <source>Show the whole verse</source>
        <translation>پیشاندانی هەموو ئایەتەکە</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/HiddenVerseMode.cpp" line="106"/>
        <source>The verse is hidden</source>
        <translation>ئایەتەکە شاردراوەتەوە</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/HiddenVerseMode.cpp" line="106"/>
        <source>The verse is shown</source>
        <translation>ئایەتەکە پیشان دەدرێت</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/HiddenVerseMode.cpp" line="122"/>
        <source>The whole verse is shown</source>
        <translation>هەموو ئایەتەکە پیشان دەدرێت</translation>
    </message>
</context>
<context>
    <name>MainWindowSources</name>
    <message>
        <location filename="../src/windows/mainwindow/MainWindowSources.cpp" line="26"/>
        <source>%1, table %2: the field %3 is missing</source>
        <translation>%1، خشتەی %2: خانەی %3 نییە</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/MainWindowSources.cpp" line="56"/>
        <source>%1, table %2: %3</source>
        <translation>%1، خشتەی %2: %3</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/MainWindowSources.cpp" line="73"/>
        <source>%1: no table named %2, so not a search database</source>
        <translation>%1: هیچ خشتەیەک بە ناوی %2 نییە، کەواتە بنکەدراوەی گەڕان نییە</translation>
    </message>
</context>
<context>
    <name>NoteEditor</name>
    <message>
        <location filename="../src/windows/mainwindow/NoteEditor.cpp" line="27"/>
        <source>Edit note…</source>
        <translation>دەستکاریی تێبینی…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NoteEditor.cpp" line="28"/>
        <source>Note on %1:</source>
        <translation>تێبینی لەسەر %1:</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NoteEditor.cpp" line="31"/>
        <source>Note on %1</source>
        <translation>تێبینی لەسەر %1</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NoteEditor.cpp" line="39"/>
        <source>Save</source>
        <translation>پاشەکەوتکردن</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NoteEditor.cpp" line="42"/>
        <source>Cancel</source>
        <translation>وازهێنان</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NoteEditor.cpp" line="78"/>
        <source>The note could not be stored: %1.
Your text stays here: Retry once the file can be written, or copy the text to keep it elsewhere.
(%2)</source>
        <translation>تێبینییەکە هەڵنەگیرا: %1.
دەقەکەت لێرە دەمێنێتەوە: کاتێک فایلەکە دەتوانرێت بنووسرێت دووبارە هەوڵ بدەوە، یان دەقەکە کۆپی بکە بۆ ئەوەی لە شوێنێکی تر بیپارێزیت.
(%2)</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NoteEditor.cpp" line="82"/>
        <source>Retry</source>
        <translation>دووبارە هەوڵدانەوە</translation>
    </message>
</context>
<context>
    <name>NoteExchange</name>
    <message>
        <location filename="../src/plain/data/NoteExchange.cpp" line="65"/>
        <source>no surah %1</source>
        <translation>سوورەتی %1 نییە</translation>
    </message>
    <message>
        <location filename="../src/plain/data/NoteExchange.cpp" line="67"/>
        <source>surah %1 has no verse %2</source>
        <translation>سوورەتی %1 ئایەتی %2ی نییە</translation>
    </message>
    <message>
        <location filename="../src/plain/data/NoteExchange.cpp" line="71"/>
        <source>%1:%2 has no valid changed time</source>
        <translation>ئایەتی %1:%2 کاتی گۆڕانی دروستی نییە</translation>
    </message>
    <message>
        <location filename="../src/plain/data/NoteExchange.cpp" line="76"/>
        <source>%1:%2 was changed on %3, which is still to come</source>
        <translation>‎%1:%2‎ لە ‎%3‎ گۆڕدراوە، کە هێشتا نەهاتووە</translation>
    </message>
    <message>
        <location filename="../src/plain/data/NoteExchange.cpp" line="82"/>
        <source>the note on %1:%2 holds half of a character (\u%3) at character %4, so it is refused</source>
        <translation>تێبینییەکەی ‎%1:%2‎ نیوەی پیتێکی تێدایە (‎\u%3‎) لە پیتی %4دا، بۆیە ڕەتکرایەوە</translation>
    </message>
    <message>
        <location filename="../src/plain/data/NoteExchange.cpp" line="133"/>
        <source>not JSON: %1 at byte %2</source>
        <translation>JSON نییە: %1 لە بایتی %2</translation>
    </message>
    <message>
        <location filename="../src/plain/data/NoteExchange.cpp" line="138"/>
        <source>no list of notes</source>
        <translation>لیستی تێبینییەکانی تێدا نییە</translation>
    </message>
    <message>
        <location filename="../src/plain/data/NoteExchange.cpp" line="147"/>
        <source>note %1 is not a note</source>
        <translation>تۆماری %1 تێبینی نییە</translation>
    </message>
    <message>
        <location filename="../src/plain/data/NoteExchange.cpp" line="151"/>
        <source>note %1: no surah %2</source>
        <translation>تۆماری %1: سوورەتی ‎%2‎ نییە</translation>
    </message>
    <message>
        <location filename="../src/plain/data/NoteExchange.cpp" line="155"/>
        <source>note %1: no verse %2</source>
        <translation>تۆماری %1: ئایەتی ‎%2‎ نییە</translation>
    </message>
    <message>
        <location filename="../src/plain/data/NoteExchange.cpp" line="162"/>
        <source>note %1: %2</source>
        <translation>تۆماری %1: %2</translation>
    </message>
</context>
<context>
    <name>NotesWindow</name>
    <message>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="49"/>
        <source>Delete</source>
        <translation>سڕینەوە</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="52"/>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="63"/>
        <source>Bookmarks and notes</source>
        <translation>نیشانە و تێبینییەکان</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="56"/>
        <source>Filter</source>
        <translation>پاڵاوتن</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="57"/>
        <source>Filter the notes</source>
        <translation>پاڵاوتنی تێبینییەکان</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="64"/>
        <source>Verse</source>
        <translation>ئایەت</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="64"/>
        <source>Opening</source>
        <translation>سەرەتای ئایەت</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="64"/>
        <source>Note</source>
        <translation>تێبینی</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="79"/>
        <source>Delete the chosen note</source>
        <translation>سڕینەوەی تێبینیی هەڵبژێردراو</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="82"/>
        <source>Go to verse</source>
        <translation>چوون بۆ ئایەت</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="86"/>
        <source>Close</source>
        <translation>داخستن</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="90"/>
        <source>&amp;Filter:</source>
        <translation>&amp;پاڵاوتن:</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="107"/>
        <source>%n rows of the notes file name no verse of the Quran: they are not listed, and stay in the file as they are.</source>
        <translation>
            <numerusform>%n ڕیز لە فایلی تێبینییەکان هیچ ئایەتێکی قورئان ناناسێنێت: لە لیستەکەدا نییە و وەک خۆی لە فایلەکەدا دەمێنێتەوە.</numerusform>
            <numerusform>%n ڕیز لە فایلی تێبینییەکان هیچ ئایەتێکی قورئان ناناسێنن: لە لیستەکەدا نین و وەک خۆیان لە فایلەکەدا دەمێننەوە.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="173"/>
        <source>The note could not be deleted:
%1</source>
        <translation>تێبینییەکە نەسڕدرایەوە:
%1</translation>
    </message>
</context>
<context>
    <name>Quran1</name>
    <message>
        <location filename="../src/windows/mainwindow/Quran1.cpp" line="56"/>
        <location filename="../src/windows/mainwindow/Quran1Captions.cpp" line="35"/>
        <source>Zephyrane</source>
        <translation>Zephyrane</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1Captions.cpp" line="37"/>
        <source>    &lt;&lt;  File &gt;&gt;   </source>
        <translation>   &lt;&lt;  مه‌له‌ف &gt;&gt;   </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="173"/>
        <location filename="../src/windows/mainwindow/SurahCopyCommand.cpp" line="27"/>
        <source>Surat(s) Copy</source>
        <translation>كَرتنه‌وه‌ى سوره‌ته‌كان</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="63"/>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="86"/>
        <source>Copy   </source>
        <translation>وه‌ركَرتن   </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="31"/>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="87"/>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="91"/>
        <source>A&apos;ia Copy</source>
        <translation>كَرتنه‌وه‌ى ئايه‌ت</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="88"/>
        <source>A&apos;ia Copy + Explanation Arabic</source>
        <translation>كَرتنه‌وه‌ى ئايه‌ت +    ته‌فسيرى عه‌ره‌ى</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="89"/>
        <source>A&apos;ia Copy + Explanation English</source>
        <translation>كَرتنه‌وه‌ى ئايه‌ت + ته‌فسيرى ئينكَليزى</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="90"/>
        <source>A&apos;ia Copy + Explanation Kurdish</source>
        <translation>كَرتنه‌وه‌ى ئايه‌ت +    ته‌فسيرى كوردى</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1.cpp" line="114"/>
        <source>A&apos;ia Leg</source>
        <translation>چوار چيوه‌ى ئايه‌ت</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1.cpp" line="116"/>
        <source>Frame3</source>
        <translation>Frame3</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1.cpp" line="117"/>
        <source>Type Place</source>
        <translation>شوينى نووسين</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="32"/>
        <source>A&apos;ia + All </source>
        <translation>ئايه‌ت + هه‌موو</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="40"/>
        <source>A&apos;ia+Arabic </source>
        <translation>ئايه‌ت + عه‌ره‌بى </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ModeSwitch.cpp" line="21"/>
        <source>القرآن الكريم</source>
        <translation>قورئانى پيروز</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="26"/>
        <source>البحث</source>
        <translation>گه‌روكى</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="34"/>
        <source> أيـــة </source>
        <translation>ئايه‌ت</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="37"/>
        <source>نسخ سورة</source>
        <translation>كَرتنه‌وه‌ى سوره‌ته‌كان</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1.cpp" line="198"/>
        <source>      &lt;&lt;  File &gt;&gt;</source>
        <translation>   &lt;&lt;  مه‌له‌ف &gt;&gt;   </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SurahCopyCommand.cpp" line="20"/>
        <source>Surat(s)  Copy</source>
        <translation>كَرتنه‌وه‌ى سوره‌ته‌كان</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="65"/>
        <source>                 Copy A&apos;ia</source>
        <translation>كَرتنه‌وه‌ى ئايه‌ت</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="66"/>
        <source>  Copy A&apos;ia + Arabic</source>
        <translation>كَرتنه‌وه‌ى ئايه‌ت +    ته‌فسيرى عه‌ره‌ى</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="67"/>
        <source> Copy A&apos;ia + English</source>
        <translation>كَرتنه‌وه‌ى ئايه‌ت + ته‌فسيرى ئينكَليزى</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="68"/>
        <source>Copy A&apos;ia + Kurdish</source>
        <translation>كَرتنه‌وه‌ى ئايه‌ت +    ته‌فسيرى كوردى</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1.cpp" line="204"/>
        <location filename="../src/windows/mainwindow/Quran1Captions.cpp" line="39"/>
        <source>Reset</source>
        <translation>كَه‌رانه‌وه</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1.cpp" line="205"/>
        <location filename="../src/windows/mainwindow/Quran1Captions.cpp" line="40"/>
        <source>End</source>
        <translation>كوتايى</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/LanguageMenu.cpp" line="17"/>
        <location filename="../src/windows/mainwindow/LanguageMenu.cpp" line="45"/>
        <source>&lt;&lt;Language&gt;&gt;</source>
        <translation>   &lt;&lt;  زمان  &gt;&gt;   </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/HelpMenu.cpp" line="16"/>
        <source>Help</source>
        <translation>يارمه‌تى</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/HelpMenu.cpp" line="18"/>
        <location filename="../src/windows/mainwindow/HelpMenu.cpp" line="19"/>
        <location filename="../src/windows/mainwindow/HelpMenu.cpp" line="20"/>
        <source>Home Page</source>
        <translation>پەڕەی سەرەکی</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="106"/>
        <source>%1 copied</source>
        <translation>%1 کۆپی کرا</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/HelpMenu.cpp" line="29"/>
        <source>    &lt;&lt; Help &gt;&gt;   </source>
        <translation>    &lt;&lt;يارمه‌تى&gt;&gt;   </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/HelpMenu.cpp" line="17"/>
        <location filename="../src/windows/mainwindow/HelpMenu.cpp" line="30"/>
        <source>About</source>
        <translation>ده‌رباره</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/HelpMenu.cpp" line="31"/>
        <source> Visitation </source>
        <translation> سه‌ردانى </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="383"/>
        <source>Serch</source>
        <translation>گه‌روكى</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ModeSwitch.cpp" line="53"/>
        <source>The Vire Vozov</source>
        <translation>قورئانى پيروز</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="92"/>
        <source>A&apos;ia + All</source>
        <translation>ئايه‌ت + هه‌موو</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="34"/>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="93"/>
        <source>A&apos;ia + Arabic </source>
        <translation>ئايه‌ت + عه‌ره‌بى </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="36"/>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="39"/>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="94"/>
        <source>A&apos;ia + Kurdish</source>
        <translation>ئايه‌ت + كوردى</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="38"/>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="42"/>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="95"/>
        <source>A&apos;ia + English</source>
        <translation>ئايه‌ت + ئينكَليزى</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="96"/>
        <source>Arabic Copy</source>
        <translation>كَرتنه‌وه‌ى عه‌ره‌بى </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="97"/>
        <source>Kurdish Copy</source>
        <translation>كَرتنه‌وه‌ى كوردى</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="98"/>
        <source>English Copy</source>
        <translation>كَرتنه‌وه‌ى ئينكَليزى</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="128"/>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="354"/>
        <source>Bold</source>
        <translation>ئه‌ستور</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1Captions.cpp" line="47"/>
        <source>  A&apos;ia Leg  </source>
        <translation>  چوار چيوه‌ى ئايه‌ت  </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1Captions.cpp" line="48"/>
        <source> Type Place </source>
        <translation>  شوينى نووسين  </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1Captions.cpp" line="50"/>
        <source>Arabic                The Miasar Explanation</source>
        <translation>عه‌ره‌بى       ته‌فسيرى ميه‌سسه‌ر</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1Captions.cpp" line="52"/>
        <source>Kurdish                  The Easy Explanation</source>
        <translation> كوردى                 ته‌فسيرى ئاسان</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1Captions.cpp" line="54"/>
        <source>English     The Noble Qur&apos;an Explanation</source>
        <translation>ئينكَليزى                  ته‌فسيرى چاك</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="384"/>
        <source>Leg Zephyrane</source>
        <translation>كليشه‌ى Zephyrane</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="174"/>
        <source>Zephyrane</source>
        <comment>verse grid</comment>
        <translation>كليشه‌ى Zephyrane</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="175"/>
        <source>A&apos;ia</source>
        <translation>ئايه‌ت</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="385"/>
        <source>Number</source>
        <translation>ژمــاره</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/LanguageMenu.cpp" line="44"/>
        <source>&lt;&lt;Language&gt;&gt;</source>
        <comment>start-up</comment>
        <translation>  &lt;&lt;  زمان  &gt;&gt;  </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="173"/>
        <source>Surat Copy</source>
        <comment>start-up</comment>
        <translation>كَرتنه‌وه‌ى سوره‌ته‌كان</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="96"/>
        <source>Copy Arabic </source>
        <comment>start-up</comment>
        <translation>كَرتنه‌وه‌ى عه‌ره‌بى </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="97"/>
        <source>Copy Kurdish</source>
        <comment>start-up</comment>
        <translation>كَرتنه‌وه‌ى كوردى</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="98"/>
        <source>Copy English</source>
        <comment>start-up</comment>
        <translation>كَرتنه‌وه‌ى ئينكَليزى</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1Captions.cpp" line="49"/>
        <source>Arabic               The Miasar Explanation</source>
        <comment>reset</comment>
        <translation>عه‌ره‌بى       ته‌فسيرى ميه‌سسه‌ر</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1Captions.cpp" line="51"/>
        <source>Kurdish                The Easy Explanation</source>
        <comment>reset</comment>
        <translation> كوردى                 ته‌فسيرى ئاسان</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1Captions.cpp" line="53"/>
        <source>English        The Noble Qur&apos;an Explanation</source>
        <comment>reset</comment>
        <translation>ئينكَليزى                  ته‌فسيرى چاك</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="390"/>
        <source>Search word</source>
        <translation>وشەی گەڕان</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="391"/>
        <source>Type a word of a verse; the matching verses are listed below, the Up and Down arrows step through them.</source>
        <translation>وشەیەک لە ئایەتێک بنووسە؛ ئایەتە گونجاوەکان لە لیستەکەی خوارەوە دەردەکەون و تیرەکانی سەرەوە و خوارەوە لە نێوانیاندا دەگوازنەوە.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="179"/>
        <source>Surah</source>
        <translation>سوورەت</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="180"/>
        <source>Choose or type the surah to read; its verses are listed below.</source>
        <translation>ئەو سوورەتەی دەتەوێت بیخوێنیتەوە هەڵبژێرە یان ناوەکەی بنووسە؛ ئایەتەکانی لە لیستەکەی خوارەوە دەردەکەون.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="393"/>
        <source>Count line</source>
        <translation>دێڕی ژمارە</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="394"/>
        <source>How many verses hold the search word, or what another search would find.</source>
        <translation>چەند ئایەت وشەی گەڕانەکەیان تێدایە، یان گەڕانێکی تر چی دەدۆزێتەوە.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/PlaceLine.cpp" line="41"/>
        <source>Place in the mushaf</source>
        <translation>شوێن لە قورئاندا</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/PlaceLine.cpp" line="42"/>
        <source>The juz, quarter and page of the verse shown.</source>
        <translation>بەش و چارەک و لاپەڕەی ئایەتی پیشاندراو.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="163"/>
        <source>%1 has %n verses; its last verse is shown.</source>
        <translation>
            <numerusform>سوورەتی %1 %n ئایەتی هەیە؛ دوا ئایەتی پیشان دراوە.</numerusform>
            <numerusform>سوورەتی %1 %n ئایەتی هەیە؛ دوا ئایەتی پیشان دراوە.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="181"/>
        <source>Number of verses</source>
        <translation>ژمارەی ئایەتەکان</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="181"/>
        <source>How many verses the chosen surah has.</source>
        <translation>ژمارەی ئایەتەکانی سوورەتی هەڵبژێردراو.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="182"/>
        <source>Verses</source>
        <translation>ئایەت</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="182"/>
        <source>The unit of the number beside it.</source>
        <translation>یەکەی ژمارەکەی تەنیشتی.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="395"/>
        <source>Search results</source>
        <translation>ئەنجامەکانی گەڕان</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="396"/>
        <source>The verses that hold the search word; the arrow keys choose the verse the panes show.</source>
        <translation>ئەو ئایەتانەی وشەی گەڕانیان تێدایە؛ کلیلەکانی تیر ئەو ئایەتە هەڵدەبژێرن کە چوارچێوەکانی دەق پیشانی دەدەن.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="183"/>
        <source>Verses of the surah</source>
        <translation>ئایەتەکانی سوورەت</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="184"/>
        <source>The verses of the chosen surah; the arrow keys choose the verse the panes show.</source>
        <translation>ئایەتەکانی سوورەتی هەڵبژێردراو؛ کلیلەکانی تیر ئەو ئایەتە هەڵدەبژێرن کە چوارچێوەکانی دەق پیشانی دەدەن.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="398"/>
        <source>Match</source>
        <translation>دۆزراوە</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="186"/>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="398"/>
        <source>Surah and verse</source>
        <translation>سوورەت و ئایەت</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="186"/>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="360"/>
        <source>Verse</source>
        <translation>ئایەت</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="360"/>
        <source>The chosen verse with its surah and number, to read only.</source>
        <translation>ئایەتی هەڵبژێردراو لەگەڵ ناوی سوورەتەکەی و ژمارەکەی، تەنها بۆ خوێندنەوە.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="363"/>
        <source>Arabic explanation</source>
        <translation>تەفسیری عەرەبی</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="364"/>
        <source>The Miasar explanation of the verse in Arabic, to read only.</source>
        <translation>تەفسیری میەسسەری ئایەتەکە بە عەرەبی، تەنها بۆ خوێندنەوە.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="368"/>
        <source>Kurdish explanation</source>
        <translation>تەفسیری کوردی</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="369"/>
        <source>The Easy explanation of the verse in Kurdish, to read only.</source>
        <translation>تەفسیری ئاسانی ئایەتەکە بە کوردی، تەنها بۆ خوێندنەوە.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="374"/>
        <source>English explanation</source>
        <translation>تەفسیری ئینگلیزی</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="375"/>
        <source>The Noble explanation of the verse in English, to read only.</source>
        <translation>تەفسیری چاکی ئایەتەکە بە ئینگلیزی، تەنها بۆ خوێندنەوە.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="361"/>
        <source>Verse font</source>
        <translation>فۆنتی ئایەت</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="361"/>
        <source>The font of the verse pane.</source>
        <translation>فۆنتی چوارچێوەی ئایەت.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="361"/>
        <source>Verse font size</source>
        <translation>قەبارەی فۆنتی ئایەت</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="362"/>
        <source>The letter size of the verse pane.</source>
        <translation>قەبارەی پیتەکانی چوارچێوەی ئایەت.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="362"/>
        <source>Bold letters in the verse pane.</source>
        <translation>پیتی ئەستوور لە چوارچێوەی ئایەت.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="365"/>
        <source>Arabic explanation font</source>
        <translation>فۆنتی تەفسیری عەرەبی</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="365"/>
        <source>The font of the Arabic explanation pane.</source>
        <translation>فۆنتی چوارچێوەی تەفسیری عەرەبی.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="366"/>
        <source>Arabic explanation font size</source>
        <translation>قەبارەی فۆنتی تەفسیری عەرەبی</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="366"/>
        <source>The letter size of the Arabic explanation pane.</source>
        <translation>قەبارەی پیتەکانی چوارچێوەی تەفسیری عەرەبی.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="367"/>
        <source>Bold letters in the Arabic explanation pane.</source>
        <translation>پیتی ئەستوور لە چوارچێوەی تەفسیری عەرەبی.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="370"/>
        <source>Kurdish explanation font</source>
        <translation>فۆنتی تەفسیری کوردی</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="370"/>
        <source>The font of the Kurdish explanation pane.</source>
        <translation>فۆنتی چوارچێوەی تەفسیری کوردی.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="371"/>
        <source>Kurdish explanation font size</source>
        <translation>قەبارەی فۆنتی تەفسیری کوردی</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="372"/>
        <source>The letter size of the Kurdish explanation pane.</source>
        <translation>قەبارەی پیتەکانی چوارچێوەی تەفسیری کوردی.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="373"/>
        <source>Bold letters in the Kurdish explanation pane.</source>
        <translation>پیتی ئەستوور لە چوارچێوەی تەفسیری کوردی.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="376"/>
        <source>English explanation font</source>
        <translation>فۆنتی تەفسیری ئینگلیزی</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="376"/>
        <source>The font of the English explanation pane.</source>
        <translation>فۆنتی چوارچێوەی تەفسیری ئینگلیزی.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="377"/>
        <source>English explanation font size</source>
        <translation>قەبارەی فۆنتی تەفسیری ئینگلیزی</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="378"/>
        <source>The letter size of the English explanation pane.</source>
        <translation>قەبارەی پیتەکانی چوارچێوەی تەفسیری ئینگلیزی.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="379"/>
        <source>Bold letters in the English explanation pane.</source>
        <translation>پیتی ئەستوور لە چوارچێوەی تەفسیری ئینگلیزی.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="402"/>
        <source>Search</source>
        <translation>گەڕان</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="403"/>
        <source>Ignore letter forms and vowels</source>
        <translation>پشتگوێخستنی شێوەی پیت و بزوێن</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="404"/>
        <source>Also find words with attached letters</source>
        <translation>دۆزینەوەی وشەکان بە پیتی لکاوەوە</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="405"/>
        <source>Find all the words, in any order</source>
        <translation>هەموو وشەکان بدۆزەرەوە، بە هەر ڕیزێک</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/PlaceLine.cpp" line="27"/>
        <source>Juz %1 · Quarter %2 · Page %3</source>
        <translation>بەشی %1 · چارەکی %2 · لاپەڕەی %3</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/PlaceLine.cpp" line="31"/>
        <source> · Sajda</source>
        <translation> · سوجدە</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="258"/>
        <source>%1, %2 of %3</source>
        <translation>%1، %2 لە %3</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="287"/>
        <source>%n matches</source>
        <translation>
            <numerusform>%n ئەنجام</numerusform>
            <numerusform>%n ئەنجام</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="299"/>
        <source>%1 ignoring letter forms (F8)</source>
        <translation>%1 بە پشتگوێخستنی شێوەی پیت (F8)</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="303"/>
        <source>%1 with attached letters (F8)</source>
        <translation>%1 بە پیتی لکاوەوە (F8)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="307"/>
        <source>%n verses hold all these words (F9)</source>
        <translation>
            <numerusform>%n ئایەت هەموو ئەم وشانەی تێدایە (F9)</numerusform>
            <numerusform>%n ئایەت هەموو ئەم وشانەی تێدایە (F9)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="406"/>
        <source>Search the verses</source>
        <translation>گەڕان لە ئایەتەکاندا</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="406"/>
        <source>Search the Arabic explanation</source>
        <translation>گەڕان لە تەفسیری عەرەبیدا</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="407"/>
        <source>Search the Kurdish explanation</source>
        <translation>گەڕان لە تەفسیری کوردیدا</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="408"/>
        <source>Search the English explanation</source>
        <translation>گەڕان لە تەفسیری ئینگلیزیدا</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="411"/>
        <source>Search everywhere</source>
        <translation>گەڕان لە هەموو قورئاندا</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="411"/>
        <source>Search in this surah</source>
        <translation>گەڕان لەم سوورەتەدا</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="412"/>
        <source>Search in this juz</source>
        <translation>گەڕان لەم بەشەدا</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="162"/>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="415"/>
        <source>Go to Verse…</source>
        <translation>چوون بۆ ئایەت…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/HelpMenu.cpp" line="47"/>
        <source>No web browser could be started to open:
%1</source>
        <translation>نەتوانرا هیچ وێبگەڕێک بکرێتەوە بۆ کردنەوەی:
%1</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="72"/>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="99"/>
        <source>Copy Options…</source>
        <translation>هەڵبژاردەکانی لەبەرگرتنەوە…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="73"/>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="100"/>
        <source>Save Verse as Picture…</source>
        <translation>پاشەکەوتکردنی ئایەت وەک وێنە…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="148"/>
        <source>No verse is shown to make a picture of.</source>
        <translation>هیچ ئایەتێک نیشان نەدراوە تا بکرێت بە وێنە.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="160"/>
        <source>Save Verse as Picture</source>
        <translation>پاشەکەوتکردنی ئایەت وەک وێنە</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="161"/>
        <source>PNG pictures (*.png)</source>
        <translation>وێنەی PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="177"/>
        <source>The picture could not be saved to:
%1
%2</source>
        <translation>نەتوانرا وێنەکە پاشەکەوت بکرێت لە:
%1
%2</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/PageThemeMenu.cpp" line="42"/>
        <source>View</source>
        <translation>پیشاندان</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/PageThemeMenu.cpp" line="43"/>
        <source>Day page</source>
        <translation>پەڕەی ڕۆژ</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/PageThemeMenu.cpp" line="43"/>
        <source>Night page</source>
        <translation>پەڕەی شەو</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/PageThemeMenu.cpp" line="43"/>
        <source>Sepia page</source>
        <translation>پەڕەی ڕەنگی کاغەزی کۆن</translation>
    </message>
</context>
<context>
    <name>RecitationMenu</name>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="44"/>
        <source>Repeat a range of %1</source>
        <translation>دووبارەکردنەوەی بەشێک لە %1</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="58"/>
        <source>&amp;From verse:</source>
        <translation>&amp;لە ئایەتی:</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="59"/>
        <source>&amp;To verse:</source>
        <translation>&amp;تا ئایەتی:</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="60"/>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="228"/>
        <source>&amp;Times:</source>
        <translation>&amp;جار:</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="157"/>
        <source>%1 cannot be played (%2): skipped.</source>
        <translation>%1 لێنادرێت (%2): تێپەڕێنرا.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="177"/>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="190"/>
        <source>Recitation</source>
        <translation>خوێندنەوە</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="178"/>
        <source>No folder yet: recordings named 002255.mp3 for 2:255 (or ogg, opus, wav)</source>
        <translation>هێشتا بوخچە نییە: تۆمارەکان بە ناوی 002255.mp3 بۆ 2:255 (یان ogg، opus، wav)</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="179"/>
        <source>Choose folder…</source>
        <translation>هەڵبژاردنی بوخچە…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="180"/>
        <source>Play this verse</source>
        <translation>لێدانی ئەم ئایەتە</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="181"/>
        <source>Play from here</source>
        <translation>لێدان لێرەوە</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="182"/>
        <source>Repeat the verse…</source>
        <translation>دووبارەکردنەوەی ئایەت…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="183"/>
        <source>Repeat a range…</source>
        <translation>دووبارەکردنەوەی بەشێک…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="184"/>
        <source>Resume</source>
        <translation>بەردەوامبوون</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="184"/>
        <source>Pause</source>
        <translation>ڕاگرتنی کاتی</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="185"/>
        <source>Stop</source>
        <translation>وەستاندن</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="186"/>
        <source>Speed</source>
        <translation>خێرایی</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="189"/>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="190"/>
        <source>The verse being recited.</source>
        <translation>ئەو ئایەتەی ئێستا دەخوێنرێتەوە.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="210"/>
        <source>Folder of recordings</source>
        <translation>بوخچەی تۆمارەکان</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="228"/>
        <source>Repeat the verse</source>
        <translation>دووبارەکردنەوەی ئایەت</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="263"/>
        <source>No recording %1 in %2: skipped.</source>
        <translation>تۆماری %1 لە %2 نییە: تێپەڕێنرا.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="271"/>
        <source>%1 · %2 of %3</source>
        <translation>%1 · %2 لە %3</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="299"/>
        <source>Recitation paused</source>
        <translation>خوێندنەوە بە کاتی ڕاگیرا</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="299"/>
        <source>Recitation resumed</source>
        <translation>خوێندنەوە بەردەوام بوو</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="313"/>
        <source>Recitation ended</source>
        <translation>خوێندنەوە کۆتایی هات</translation>
    </message>
</context>
<context>
    <name>RecordSource</name>
    <message>
        <location filename="../src/plain/data/RecordSource.cpp" line="39"/>
        <source>no table named %1</source>
        <translation>هیچ خشتەیەک بە ناوی %1 نییە</translation>
    </message>
    <message>
        <location filename="../src/plain/data/RecordSource.cpp" line="104"/>
        <source>no field named %1</source>
        <translation>هیچ خانەیەک بە ناوی %1 نییە</translation>
    </message>
</context>
<context>
    <name>SecondInstance</name>
    <message>
        <location filename="../src/windows/app/SecondInstance.cpp" line="15"/>
        <source>  The Vire Vozov is Startted .....!!!!! </source>
        <translation>  قورئانى پيروز ئێستا کار دەکات .....!!!!! </translation>
    </message>
    <message>
        <location filename="../src/windows/app/SecondInstance.cpp" line="17"/>
        <source>The Vire Vozov</source>
        <translation>قورئانى پيروز</translation>
    </message>
</context>
<context>
    <name>SettingsRow</name>
    <message>
        <location filename="../src/plain/data/SettingsRow.cpp" line="19"/>
        <source>the settings row went away while it was read</source>
        <translation>ڕیزی ڕێکخستنەکان لە کاتی خوێندنەوەدا نەما</translation>
    </message>
    <message>
        <location filename="../src/plain/data/SettingsRow.cpp" line="30"/>
        <source>the table %1 is missing</source>
        <translation>خشتەی %1 نییە</translation>
    </message>
    <message>
        <location filename="../src/plain/data/SettingsRow.cpp" line="46"/>
        <source>the table %1 has no row and none can be added (%2)</source>
        <translation>خشتەی %1 هیچ ڕیزێکی نییە و ناکرێت ڕیزێکی بۆ زیاد بکرێت (%2)</translation>
    </message>
</context>
<context>
    <name>SimilarVersesCommand</name>
    <message>
        <location filename="../src/windows/mainwindow/SimilarVersesCommand.cpp" line="46"/>
        <source>Similar verses…</source>
        <translation>ئایەتە هاوشێوەکان…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SimilarVersesCommand.cpp" line="47"/>
        <source>Similar verses</source>
        <translation>ئایەتە هاوشێوەکان</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SimilarVersesCommand.cpp" line="47"/>
        <source>How many verses are like the verse shown.</source>
        <translation>چەند ئایەت لە ئایەتی پیشاندراو دەچن.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SimilarVersesCommand.cpp" line="58"/>
        <source>1 similar verse</source>
        <translation>١ ئایەتی هاوشێوە</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/windows/mainwindow/SimilarVersesCommand.cpp" line="59"/>
        <source>%n similar verses</source>
        <translation>
            <numerusform>%n ئایەتی هاوشێوە</numerusform>
            <numerusform>%n ئایەتی هاوشێوە</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SimilarVersesCommand.cpp" line="69"/>
        <source>No verse is like %1</source>
        <translation>هیچ ئایەتێک لە %1 ناچێت</translation>
    </message>
</context>
<context>
    <name>SimilarVersesWindow</name>
    <message>
        <location filename="../src/windows/mainwindow/SimilarVersesWindow.cpp" line="104"/>
        <location filename="../src/windows/mainwindow/SimilarVersesWindow.cpp" line="108"/>
        <source>Verses like %1</source>
        <translation>ئەو ئایەتانەی لە %1 دەچن</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SimilarVersesWindow.cpp" line="109"/>
        <source>Verse</source>
        <translation>ئایەت</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SimilarVersesWindow.cpp" line="109"/>
        <source>Text, the words that differ marked</source>
        <translation>دەق، وشە جیاوازەکان نیشانکراون</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SimilarVersesWindow.cpp" line="139"/>
        <source>1 verse like %1:</source>
        <translation>١ ئایەت لە %1 دەچێت:</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/windows/mainwindow/SimilarVersesWindow.cpp" line="139"/>
        <source>%n verses like %1:</source>
        <translation>
            <numerusform>%n ئایەت لە %1 دەچێت:</numerusform>
            <numerusform>%n ئایەت لە %1 دەچن:</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SimilarVersesWindow.cpp" line="144"/>
        <source>Go to verse</source>
        <translation>بڕۆ بۆ ئایەت</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SimilarVersesWindow.cpp" line="148"/>
        <source>Close</source>
        <translation>داخستن</translation>
    </message>
</context>
<context>
    <name>SqliteDatabase</name>
    <message>
        <location filename="../src/plain/database/SqliteDatabase.cpp" line="133"/>
        <source>the file already exists</source>
        <translation>فایلەکە پێشتر هەیە</translation>
    </message>
    <message>
        <location filename="../src/plain/database/SqliteDatabase.cpp" line="136"/>
        <source>it is a folder, not a database file</source>
        <translation>ئەمە بوخچەیە، نەک فایلی بنکەدراوە</translation>
    </message>
    <message>
        <location filename="../src/plain/database/SqliteDatabase.cpp" line="138"/>
        <source>the file does not exist</source>
        <translation>فایلەکە بوونی نییە</translation>
    </message>
    <message>
        <location filename="../src/plain/database/SqliteDatabase.cpp" line="142"/>
        <source>the file is empty, not a database</source>
        <translation>فایلەکە بەتاڵە، بنکەدراوە نییە</translation>
    </message>
    <message>
        <location filename="../src/plain/database/SqliteDatabase.cpp" line="214"/>
        <source>no result</source>
        <translation>هیچ ئەنجامێک نییە</translation>
    </message>
    <message>
        <location filename="../src/plain/database/SqliteDatabase.cpp" line="225"/>
        <source>the file is damaged (%1)</source>
        <translation>فایلەکە تێکچووە (%1)</translation>
    </message>
</context>
<context>
    <name>Start1</name>
    <message>
        <location filename="../src/windows/app/Start1.cpp" line="33"/>
        <source>Zephyrane</source>
        <translation>Zephyrane</translation>
    </message>
</context>
<context>
    <name>StartupFailure</name>
    <message>
        <location filename="../src/windows/platform/StartupFailure.cpp" line="11"/>
        <source>Zephyrane</source>
        <translation>Zephyrane</translation>
    </message>
    <message>
        <location filename="../src/windows/platform/StartupFailure.cpp" line="12"/>
        <source>Zephyrane cannot start: %1</source>
        <translation>Zephyrane ناتوانێت دەست پێ بکات: %1</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <location filename="../src/windows/mainwindow/StorageNotice.cpp" line="27"/>
        <source>the file %1 or its folder is read-only</source>
        <translation>فایلی ‎%1‎ یان بوخچەکەی تەنها بۆ خوێندنەوەیە</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/StorageNotice.cpp" line="29"/>
        <source>the file %1 is in use by another program</source>
        <translation>بەرنامەیەکی تر فایلی ‎%1‎ بەکاردەهێنێت</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/StorageNotice.cpp" line="31"/>
        <source>the disk that holds the file %1 is full</source>
        <translation>ئەو دیسکەی فایلی ‎%1‎ لەسەرە پڕە</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/StorageNotice.cpp" line="33"/>
        <source>the file %1 was moved or deleted while Zephyrane was running</source>
        <translation>فایلی ‎%1‎ لە کاتی کارکردنی بەرنامەکەدا گوازرایەوە یان سڕایەوە</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/StorageNotice.cpp" line="38"/>
        <source>the file %1 cannot be written</source>
        <translation>ناتوانرێت لە فایلی ‎%1‎ بنووسرێت</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/StorageNotice.cpp" line="37"/>
        <source>the file %1 cannot be read</source>
        <translation>ناتوانرێت فایلی ‎%1‎ بخوێنرێتەوە</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/StorageNotice.cpp" line="15"/>
        <source>Your settings cannot be saved at the moment: %1.

Your changes stay in effect while Zephyrane runs, and are saved as soon as the file can be written again.</source>
        <translation>ئێستا ناتوانرێت ڕێکخستنەکانت پاشەکەوت بکرێن: %1.

گۆڕانکارییەکانت تا بەرنامەکە کار بکات دەمێننەوە، و هەر کە نووسین لە فایلەکەدا بکرێت پاشەکەوت دەکرێن.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/StorageNotice.cpp" line="13"/>
        <source>The verses cannot be read at the moment: %1.

They are shown as soon as the file can be read again.</source>
        <translation>ئێستا ناتوانرێت ئایەتەکان بخوێنرێنەوە: %1.

هەر کە خوێندنەوەی فایلەکە بکرێت ئایەتەکان دەردەکەون.</translation>
    </message>
</context>
<context>
    <name>Surat1</name>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="376"/>
        <source>Surat(s) Copy List</source>
        <translation>كليشه ى كَرتنه وه ى قورئانى بٍروز</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="377"/>
        <source>Surat Copy</source>
        <translation>كَرتنه‌وه‌ى سوره‌ته‌كان</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="378"/>
        <source>A&apos;ia Copy Options</source>
        <translation>هه‌لبژاردنه‌كانى كَرتنه‌وه‌ى ئايه‌ته‌كان</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="379"/>
        <source>Line</source>
        <translation>ديّـر</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="380"/>
        <source>Arabic Explanation</source>
        <translation>ته‌فسيرى عه‌ربى</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="381"/>
        <source>Kurdish Explanation</source>
        <translation>ته‌فسيرى كوردى</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="382"/>
        <source>English Explanation</source>
        <translation>ته‌فسيرى ئنكَليزى</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="383"/>
        <source>Select All</source>
        <translation>نيشانكردنى كَشتى</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="384"/>
        <source>For</source>
        <translation> &lt;:: لــه</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="385"/>
        <source>To</source>
        <translation> &lt;:: تــا</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="386"/>
        <source>Start For Copy</source>
        <translation>ده‌ستپيبكه كَرتنه‌وه</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="387"/>
        <source>Stop</source>
        <translation>وه‌ستان</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="388"/>
        <source>Cancel</source>
        <translation>وازهينان</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="389"/>
        <source>First surah</source>
        <translation>یەکەم سوورەت</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="389"/>
        <source>The surah the copy begins with.</source>
        <translation>ئەو سوورەتەی لەبەرگرتنەوە لێیەوە دەست پێدەکات.</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="390"/>
        <source>First verse</source>
        <translation>یەکەم ئایەت</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="390"/>
        <source>The verse of the first surah the copy begins with.</source>
        <translation>ئەو ئایەتەی یەکەم سوورەت کە لەبەرگرتنەوە لێیەوە دەست پێدەکات.</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="391"/>
        <source>Last surah</source>
        <translation>دوایین سوورەت</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="391"/>
        <source>The surah the copy ends with.</source>
        <translation>ئەو سوورەتەی لەبەرگرتنەوە پێی کۆتایی دێت.</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="392"/>
        <source>Last verse</source>
        <translation>دوایین ئایەت</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="392"/>
        <source>The verse of the last surah the copy ends with.</source>
        <translation>ئەو ئایەتەی دوایین سوورەت کە لەبەرگرتنەوە پێی کۆتایی دێت.</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="393"/>
        <source>Copy progress</source>
        <translation>ڕەوتی لەبەرگرتنەوە</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="393"/>
        <source>How much of the chosen verses is copied, in percent.</source>
        <translation>چەندی ئایەتە هەڵبژێردراوەکان لەبەرگیراونەتەوە، بە سەدی.</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="394"/>
        <source>Previous verse</source>
        <translation>ئایەتی پێشوو</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="394"/>
        <source>Shows the verse before in the main window.</source>
        <translation>ئایەتی پێشوو لە پەنجەرەی سەرەکیدا پیشان دەدات.</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="395"/>
        <source>Next verse</source>
        <translation>ئایەتی دواتر</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="395"/>
        <source>Shows the next verse in the main window.</source>
        <translation>ئایەتی دواتر لە پەنجەرەی سەرەکیدا پیشان دەدات.</translation>
    </message>
</context>
<context>
    <name>VerseLists</name>
    <message>
        <location filename="../src/plain/corpus/VerseLists.cpp" line="99"/>
        <source>cannot be opened (%1)</source>
        <translation>ناکرێتەوە (%1)</translation>
    </message>
    <message>
        <location filename="../src/plain/corpus/VerseLists.cpp" line="104"/>
        <source>cannot be read (%1)</source>
        <translation>ناخوێندرێتەوە (%1)</translation>
    </message>
    <message>
        <location filename="../src/plain/corpus/VerseLists.cpp" line="116"/>
        <source>the text is not valid UTF-8</source>
        <translation>دەقەکە UTF-8ی دروست نییە</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/plain/corpus/VerseLists.cpp" line="126"/>
        <source>the file ends before this line, but it must hold a line for each of the %n verses</source>
        <translation>
            <numerusform>فایلەکە پێش ئەم دێڕە کۆتایی دێت، بەڵام دەبێت دێڕێکی بۆ ئایەتەکە تێدابێت</numerusform>
            <numerusform>فایلەکە پێش ئەم دێڕە کۆتایی دێت، بەڵام دەبێت بۆ هەر یەک لە %n ئایەتەکە دێڕێکی تێدابێت</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/plain/corpus/VerseLists.cpp" line="134"/>
        <source>the line has fewer than six fields</source>
        <translation>دێڕەکە کەمتر لە شەش خانەی تێدایە</translation>
    </message>
</context>
<context>
    <name>VerseNoteStore</name>
    <message>
        <location filename="../src/plain/data/VerseNoteStore.cpp" line="42"/>
        <source>it holds other tables than notes</source>
        <translation>خشتەی تری جگە لە تێبینییەکانی تێدایە</translation>
    </message>
    <message>
        <location filename="../src/plain/data/VerseNoteStore.cpp" line="47"/>
        <source>its notes table has no field %1</source>
        <translation>خشتەی تێبینییەکانی خانەی %1ی نییە</translation>
    </message>
    <message>
        <location filename="../src/plain/data/VerseNoteStore.cpp" line="105"/>
        <source>it is a folder</source>
        <translation>بوخچەیە</translation>
    </message>
    <message>
        <location filename="../src/plain/data/VerseNoteStore.cpp" line="107"/>
        <source>the file cannot be read</source>
        <translation>فایلەکە ناخوێندرێتەوە</translation>
    </message>
    <message>
        <location filename="../src/plain/data/VerseNoteStore.cpp" line="125"/>
        <source>another program holds it: %1</source>
        <translation>بەرنامەیەکی تر بەکاری دەهێنێت: %1</translation>
    </message>
    <message>
        <location filename="../src/plain/data/VerseNoteStore.cpp" line="130"/>
        <source>%1, and it cannot be moved aside</source>
        <translation>%1، و نەتوانرا بخرێتە لایەکەوە</translation>
    </message>
</context>
<context>
    <name>VerseNotesMenu</name>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="100"/>
        <source>%1 was no file of bookmarks and notes (%2). It was moved, as it was, to %3, and a new one started.</source>
        <translation>%1 پەڕگەی نیشانە و تێبینییەکان نییە (%2). وەک خۆی گوازرایەوە بۆ %3، و پەڕگەیەکی نوێ دەستی پێکرد.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="106"/>
        <source>%1 cannot be used (%2): bookmarks and notes are not kept this time.</source>
        <translation>ناتوانرێت %1 بەکاربهێنرێت (%2): ئەم جارە نیشانە و تێبینییەکان هەڵناگیرێن.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="112"/>
        <source>%1 is write-protected: changes to bookmarks and notes are not kept.</source>
        <translation>%1 لە نووسین پارێزراوە: گۆڕانکارییەکانی نیشانە و تێبینییەکان هەڵناگیرێن.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="122"/>
        <source>Notes</source>
        <translation>تێبینییەکان</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="123"/>
        <source>Toggle bookmark</source>
        <translation>دانان یان لابردنی نیشانە</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="124"/>
        <source>Edit note…</source>
        <translation>دەستکاریی تێبینی…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="125"/>
        <source>Bookmarks and notes…</source>
        <translation>نیشانە و تێبینییەکان…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="126"/>
        <source>Export…</source>
        <translation>هەناردەکردن…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="127"/>
        <source>Import…</source>
        <translation>هاوردەکردن…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="159"/>
        <source>★ Bookmarked</source>
        <translation>★ نیشانەکراوە</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="161"/>
        <source>✎ Note</source>
        <translation>✎ تێبینی</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="163"/>
        <source>This verse is bookmarked</source>
        <translation>ئەم ئایەتە نیشانە کراوە</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="164"/>
        <source>This verse has a note</source>
        <translation>ئەم ئایەتە تێبینیی هەیە</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="193"/>
        <source>Bookmarks and notes</source>
        <translation>نیشانە و تێبینییەکان</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="208"/>
        <source>The bookmark could not be stored:
%1</source>
        <translation>نیشانەکە هەڵنەگیرا:
%1</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="210"/>
        <source>Bookmark added</source>
        <translation>نیشانە دانرا</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="210"/>
        <source>Bookmark removed</source>
        <translation>نیشانە لابرا</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="219"/>
        <source>%1 is write-protected: a note cannot be kept, so the editor does not open.</source>
        <translation>%1 لە نووسین پارێزراوە: تێبینی هەڵناگیرێت، بۆیە دەستکاریکەر ناکرێتەوە.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="236"/>
        <source>Note saved</source>
        <translation>تێبینی پاشەکەوت کرا</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="258"/>
        <source>Zephyrane ended before this note was saved. Save keeps it; Cancel drops it.</source>
        <translation>بەرنامەکە پێش پاشەکەوتکردنی ئەم تێبینییە کۆتایی هات. «پاشەکەوتکردن» دەیهێڵێتەوە، «وازهێنان» فڕێی دەدات.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="271"/>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="306"/>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="271"/>
        <source>CSV for spreadsheets (*.csv)</source>
        <translation>CSV بۆ خشتەکان (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="273"/>
        <source>Export bookmarks and notes</source>
        <translation>هەناردەکردنی نیشانە و تێبینییەکان</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="295"/>
        <source>%1 could not be written: %2</source>
        <translation>نەتوانرا %1 بنووسرێت: %2</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="298"/>
        <source>Verses with a bookmark or note exported: %1
File: %2</source>
        <translation>ئەو ئایەتانەی نیشانە یان تێبینییان هەیە و هەناردە کران: %1
پەڕگە: %2</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="305"/>
        <source>Import bookmarks and notes</source>
        <translation>هاوردەکردنی نیشانە و تێبینییەکان</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="311"/>
        <source>%1 could not be read: %2</source>
        <translation>نەتوانرا %1 بخوێندرێتەوە: %2</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="317"/>
        <source>%1 is not an export of bookmarks and notes (%2). Nothing was changed.</source>
        <translation>%1 هەناردەی نیشانە و تێبینییەکان نییە (%2). هیچ شتێک نەگۆڕا.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="324"/>
        <source>The notes could not be stored (%1). Nothing was changed.</source>
        <translation>تێبینییەکان هەڵنەگیران (%1). هیچ شتێک نەگۆڕا.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="328"/>
        <source>Verses imported: %1
Kept as they were, being as new or newer here: %2</source>
        <translation>ئایەتە هاوردەکراوەکان: %1
ئەوانەی وەک خۆیان مانەوە چونکە ئەوەی ئێرە نوێترە یان هاوتایە: %2</translation>
    </message>
</context>
<context>
    <name>VersePictureDialog</name>
    <message>
        <location filename="../src/windows/copying/VersePictureDialog.cpp" line="17"/>
        <source>With the Arabic explanation</source>
        <translation>لەگەڵ تەفسیری عەرەبی</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/VersePictureDialog.cpp" line="18"/>
        <source>With the Kurdish explanation</source>
        <translation>لەگەڵ تەفسیری کوردی</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/VersePictureDialog.cpp" line="19"/>
        <source>With the English explanation</source>
        <translation>لەگەڵ تەفسیری ئینگلیزی</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/VersePictureDialog.cpp" line="21"/>
        <source>Save Verse as Picture</source>
        <translation>پاشەکەوتکردنی ئایەت وەک وێنە</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/VersePictureDialog.cpp" line="29"/>
        <source> px</source>
        <translation> پیکسڵ</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/VersePictureDialog.cpp" line="30"/>
        <source>Width of the picture in pixels</source>
        <translation>پانی وێنە بە پیکسڵ</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/VersePictureDialog.cpp" line="39"/>
        <source>Save…</source>
        <translation>پاشەکەوتکردن…</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/VersePictureDialog.cpp" line="33"/>
        <source>Width:</source>
        <translation>پانی:</translation>
    </message>
</context>
<context>
    <name>VerseScriptMenu</name>
    <message>
        <location filename="../src/windows/mainwindow/VerseScriptMenu.cpp" line="112"/>
        <source>Verse script</source>
        <translation>شێوەی نووسینی ئایەتەکان</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseScriptMenu.cpp" line="113"/>
        <source>Simple</source>
        <translation>ئاسایی</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseScriptMenu.cpp" line="114"/>
        <source>Uthmani (mushaf)</source>
        <translation>عوسمانی (موسحەف)</translation>
    </message>
</context>
</TS>
