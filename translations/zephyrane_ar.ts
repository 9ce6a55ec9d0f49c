<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>ArabicFontNotice</name>
    <message>
        <location filename="../src/windows/platform/ArabicFontNotice.cpp" line="15"/>
        <source>No installed font writes Arabic: the verses and every Arabic text show as empty boxes.
Install one, for example with the Debian packages fonts-hosny-amiri or fonts-noto-core, then start the program again.</source>
        <translation>لا يوجد خط مثبت يكتب العربية: تظهر الآيات وكل نص عربي مربعات فارغة.
ثبّت خطًا، مثلًا بحزمتي دبيان fonts-hosny-amiri أو fonts-noto-core، ثم شغّل البرنامج من جديد.</translation>
    </message>
</context>
<context>
    <name>BY1</name>
    <message>
        <location filename="../src/windows/presentation/BY1.cpp" line="41"/>
        <source>About Zephyrane</source>
        <translation>حول Zephyrane</translation>
    </message>
    <message>
        <location filename="../src/windows/presentation/BY1.cpp" line="42"/>
        <source>Zephyrane</source>
        <translation>Zephyrane</translation>
    </message>
    <message>
        <location filename="../src/windows/presentation/BY1.cpp" line="44"/>
        <source>The program&apos;s name and the credit for its texts. Any key closes the window.</source>
        <translation>اسم البرنامج ونسبة نصوصه إلى مصادرها. أي مفتاح يغلق النافذة.</translation>
    </message>
</context>
<context>
    <name>CaptionWriter</name>
    <message>
        <location filename="../src/windows/presentation/CaptionWriter.cpp" line="68"/>
        <source>%1, up and down</source>
        <translation>%1، تمرير عمودي</translation>
    </message>
    <message>
        <location filename="../src/windows/presentation/CaptionWriter.cpp" line="70"/>
        <source>%1, sideways</source>
        <translation>%1، تمرير أفقي</translation>
    </message>
</context>
<context>
    <name>Copy1</name>
    <message>
        <location filename="../src/windows/copying/Copy1.cpp" line="85"/>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Copy1.cpp" line="86"/>
        <source>Copied text</source>
        <translation>النص المنسوخ</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Copy1.cpp" line="87"/>
        <source>The text of the chosen verses, to select and copy with the field&apos;s commands.</source>
        <translation>نص الآيات المختارة، لتحديده ونسخه بأوامر الحقل.</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Copy1.cpp" line="88"/>
        <source>Position in the text</source>
        <translation>الموضع في النص</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Copy1.cpp" line="89"/>
        <source>Where the lines in view stand in the whole text.</source>
        <translation>موضع الأسطر الظاهرة من النص كله.</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Copy1.cpp" line="90"/>
        <source>Letter size</source>
        <translation>حجم الحروف</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Copy1.cpp" line="90"/>
        <source>The letter size of the copied text.</source>
        <translation>حجم حروف النص المنسوخ.</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Copy1.cpp" line="91"/>
        <source>Alignment</source>
        <translation>المحاذاة</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Copy1.cpp" line="92"/>
        <source>Aligns the lines to the left, to the centre or to the right.</source>
        <translation>يحاذي الأسطر إلى اليسار أو الوسط أو اليمين.</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Copy1.cpp" line="136"/>
        <source>Selection copied</source>
        <translation>نُسخ المحدد</translation>
    </message>
</context>
<context>
    <name>CopyOptionsDialog</name>
    <message>
        <location filename="../src/windows/copying/CopyOptionsDialog.cpp" line="14"/>
        <source>With vowel marks</source>
        <translation>مع علامات التشكيل</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/CopyOptionsDialog.cpp" line="17"/>
        <source>Ornate brackets ﴾ ﴿ around the verse</source>
        <translation>الآية بين قوسين مزخرفين ﴿ ﴾</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/CopyOptionsDialog.cpp" line="19"/>
        <source>Copy Options</source>
        <translation>خيارات النسخ</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/CopyOptionsDialog.cpp" line="26"/>
        <source>As the verse pane shows it (البقرة 255)</source>
        <translation>كما تظهر في خانة الآية (البقرة 255)</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/CopyOptionsDialog.cpp" line="26"/>
        <source>As numbers (2:255)</source>
        <translation>بالأرقام (2:255)</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/CopyOptionsDialog.cpp" line="27"/>
        <source>Surah name and numbers (Al-Baqarah 2:255)</source>
        <translation>اسم السورة والأرقام (البقرة ٢:٢٥٥)</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/CopyOptionsDialog.cpp" line="28"/>
        <source>Western (0123)</source>
        <translation>غربية (0123)</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/CopyOptionsDialog.cpp" line="28"/>
        <source>Arabic-Indic (٠١٢٣)</source>
        <translation>عربية مشرقية (٠١٢٣)</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/CopyOptionsDialog.cpp" line="39"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/CopyOptionsDialog.cpp" line="36"/>
        <source>Reference:</source>
        <translation>مرجع الآية:</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/CopyOptionsDialog.cpp" line="37"/>
        <source>Digits of the reference:</source>
        <translation>أرقام المرجع:</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <location filename="../src/windows/presentation/DialogButtons.cpp" line="10"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="51"/>
        <location filename="../src/windows/copying/ExportButton.cpp" line="52"/>
        <location filename="../src/windows/copying/ExportButton.cpp" line="54"/>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="53"/>
        <source>Save the text as PDF, HTML or ODT, or print it</source>
        <translation>حفظ النص بصيغة PDF أو HTML أو ODT، أو طباعته</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="55"/>
        <source>Save as &amp;PDF...</source>
        <translation>حفظ بصيغة &amp;PDF...</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="56"/>
        <source>Save as &amp;HTML...</source>
        <translation>حفظ بصيغة &amp;HTML...</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="57"/>
        <source>Save as &amp;ODT...</source>
        <translation>حفظ بصيغة &amp;ODT...</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="58"/>
        <source>P&amp;rint...</source>
        <translation>&amp;طباعة...</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="70"/>
        <location filename="../src/windows/copying/ExportButton.cpp" line="97"/>
        <source>Save the text</source>
        <translation>حفظ النص</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="74"/>
        <source>Quran text</source>
        <translation>نص القرآن</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="80"/>
        <source>Saving the text...</source>
        <translation>جارٍ حفظ النص...</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="80"/>
        <location filename="../src/windows/copying/ExportButton.cpp" line="108"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="81"/>
        <source>Saving the text</source>
        <translation>جارٍ حفظ النص</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="98"/>
        <source>The text could not be saved to %1:
%2</source>
        <translation>تعذّر حفظ النص في ‎%1‎:
%2</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="108"/>
        <source>Printing the text...</source>
        <translation>جارٍ طباعة النص...</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="109"/>
        <source>Printing the text</source>
        <translation>جارٍ طباعة النص</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="112"/>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/ExportButton.cpp" line="112"/>
        <source>The text could not be printed.</source>
        <translation>تعذّرت طباعة النص.</translation>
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
        <translation>%1، السطر %2: %3</translation>
    </message>
</context>
<context>
    <name>FileSave</name>
    <message>
        <location filename="../src/plain/data/FileSave.cpp" line="22"/>
        <location filename="../src/plain/data/FileSave.cpp" line="23"/>
        <source>the disk is full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <location filename="../src/plain/data/FileSave.cpp" line="24"/>
        <source>the file is too large for that disk</source>
        <translation>الملف أكبر مما يتسع له ذلك القرص</translation>
    </message>
    <message>
        <location filename="../src/plain/data/FileSave.cpp" line="25"/>
        <source>the disk is write-protected</source>
        <translation>القرص محمي من الكتابة</translation>
    </message>
    <message>
        <location filename="../src/plain/data/FileSave.cpp" line="26"/>
        <location filename="../src/plain/data/FileSave.cpp" line="27"/>
        <source>you may not write to that folder</source>
        <translation>لا يُسمح لك بالكتابة في ذلك المجلد</translation>
    </message>
    <message>
        <location filename="../src/plain/data/FileSave.cpp" line="28"/>
        <source>the folder does not exist</source>
        <translation>المجلد غير موجود</translation>
    </message>
    <message>
        <location filename="../src/plain/data/FileSave.cpp" line="29"/>
        <source>the disk could not be written</source>
        <translation>تعذّرت الكتابة على القرص</translation>
    </message>
    <message>
        <location filename="../src/plain/data/FileSave.cpp" line="35"/>
        <source>the system reports: %1</source>
        <translation>يقول النظام: %1</translation>
    </message>
    <message>
        <location filename="../src/plain/data/FileSave.cpp" line="53"/>
        <source>the writing stopped before the end</source>
        <translation>توقفت الكتابة قبل نهايتها</translation>
    </message>
</context>
<context>
    <name>GoToVerseDialog</name>
    <message>
        <location filename="../src/windows/mainwindow/GoToVerseDialog.cpp" line="38"/>
        <source>Go to Verse…</source>
        <translation>الانتقال إلى آية…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/GoToVerseDialog.cpp" line="50"/>
        <source>Verse:</source>
        <translation>الآية:</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/GoToVerseDialog.cpp" line="52"/>
        <source>Go</source>
        <translation>انتقال</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/GoToVerseDialog.cpp" line="49"/>
        <source>Surah (number or name), or juz N or page N:</source>
        <translation>السورة (رقمها أو اسمها)، أو الجزء ورقمه، أو الصفحة ورقمها:</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/GoToVerseDialog.cpp" line="75"/>
        <source>No surah has that number or name.</source>
        <translation>لا توجد سورة بهذا الاسم أو الرقم.</translation>
    </message>
</context>
<context>
    <name>HiddenVerseMode</name>
    <message>
        <location filename="../src/windows/mainwindow/HiddenVerseMode.cpp" line="81"/>
        <source>Hide the verse</source>
        <translation>إخفاء الآية</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/HiddenVerseMode.cpp" line="82"/>
        <source>Hide the explanations with it</source>
        <translation>إخفاء التفاسير معها</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/HiddenVerseMode.cpp" line="83"/>
        <source>Show the next word</source>
        <translation>إظهار الكلمة التالية</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/HiddenVerseMode.cpp" line="84"/>
        <source>Show the whole verse</source>
        <translation>إظهار الآية كاملة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/HiddenVerseMode.cpp" line="106"/>
        <source>The verse is hidden</source>
        <translation>الآية مخفية</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/HiddenVerseMode.cpp" line="106"/>
        <source>The verse is shown</source>
        <translation>الآية ظاهرة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/HiddenVerseMode.cpp" line="122"/>
        <source>The whole verse is shown</source>
        <translation>الآية كاملة ظاهرة</translation>
    </message>
</context>
<context>
    <name>MainWindowSources</name>
    <message>
        <location filename="../src/windows/mainwindow/MainWindowSources.cpp" line="26"/>
        <source>%1, table %2: the field %3 is missing</source>
        <translation>%1، الجدول %2: الحقل %3 غير موجود</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/MainWindowSources.cpp" line="56"/>
        <source>%1, table %2: %3</source>
        <translation>%1، الجدول %2: %3</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/MainWindowSources.cpp" line="73"/>
        <source>%1: no table named %2, so not a search database</source>
        <translation>%1: لا جدول باسم %2، فليس قاعدة بيانات بحث</translation>
    </message>
</context>
<context>
    <name>NoteEditor</name>
    <message>
        <location filename="../src/windows/mainwindow/NoteEditor.cpp" line="27"/>
        <source>Edit note…</source>
        <translation>تحرير الملاحظة…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NoteEditor.cpp" line="28"/>
        <source>Note on %1:</source>
        <translation>ملاحظة على %1:</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NoteEditor.cpp" line="31"/>
        <source>Note on %1</source>
        <translation>ملاحظة على %1</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NoteEditor.cpp" line="39"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NoteEditor.cpp" line="42"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NoteEditor.cpp" line="78"/>
        <source>The note could not be stored: %1.
Your text stays here: Retry once the file can be written, or copy the text to keep it elsewhere.
(%2)</source>
        <translation>تعذّر حفظ الملاحظة: %1.
يبقى نصّك هنا: أعد المحاولة حين تمكن الكتابة في الملف، أو انسخ النص لتحفظه في مكان آخر.
(%2)</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NoteEditor.cpp" line="82"/>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>NoteExchange</name>
    <message>
        <location filename="../src/plain/data/NoteExchange.cpp" line="65"/>
        <source>no surah %1</source>
        <translation>لا توجد سورة رقمها %1</translation>
    </message>
    <message>
        <location filename="../src/plain/data/NoteExchange.cpp" line="67"/>
        <source>surah %1 has no verse %2</source>
        <translation>ليس في السورة %1 آية رقمها %2</translation>
    </message>
    <message>
        <location filename="../src/plain/data/NoteExchange.cpp" line="71"/>
        <source>%1:%2 has no valid changed time</source>
        <translation>ليس للآية %1:%2 وقت تعديل صالح</translation>
    </message>
    <message>
        <location filename="../src/plain/data/NoteExchange.cpp" line="76"/>
        <source>%1:%2 was changed on %3, which is still to come</source>
        <translation>‎%1:%2‎ غُيّرت في ‎%3‎، وهو وقت لم يأتِ بعد</translation>
    </message>
    <message>
        <location filename="../src/plain/data/NoteExchange.cpp" line="82"/>
        <source>the note on %1:%2 holds half of a character (\u%3) at character %4, so it is refused</source>
        <translation>الملاحظة على ‎%1:%2‎ فيها نصف حرف (‎\u%3‎) عند الحرف %4، فرُفضت</translation>
    </message>
    <message>
        <location filename="../src/plain/data/NoteExchange.cpp" line="133"/>
        <source>not JSON: %1 at byte %2</source>
        <translation>ليس بصيغة JSON: %1 عند البايت %2</translation>
    </message>
    <message>
        <location filename="../src/plain/data/NoteExchange.cpp" line="138"/>
        <source>no list of notes</source>
        <translation>لا توجد فيه قائمة ملاحظات</translation>
    </message>
    <message>
        <location filename="../src/plain/data/NoteExchange.cpp" line="147"/>
        <source>note %1 is not a note</source>
        <translation>المُدخل %1 ليس ملاحظة</translation>
    </message>
    <message>
        <location filename="../src/plain/data/NoteExchange.cpp" line="151"/>
        <source>note %1: no surah %2</source>
        <translation>المُدخل %1: لا توجد سورة رقمها ‎%2‎</translation>
    </message>
    <message>
        <location filename="../src/plain/data/NoteExchange.cpp" line="155"/>
        <source>note %1: no verse %2</source>
        <translation>المُدخل %1: لا توجد آية رقمها ‎%2‎</translation>
    </message>
    <message>
        <location filename="../src/plain/data/NoteExchange.cpp" line="162"/>
        <source>note %1: %2</source>
        <translation>المُدخل %1: %2</translation>
    </message>
</context>
<context>
    <name>NotesWindow</name>
    <message>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="49"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="52"/>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="63"/>
        <source>Bookmarks and notes</source>
        <translation>العلامات والملاحظات</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="56"/>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="57"/>
        <source>Filter the notes</source>
        <translation>تصفية الملاحظات</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="64"/>
        <source>Verse</source>
        <translation>الآية</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="64"/>
        <source>Opening</source>
        <translation>بداية الآية</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="64"/>
        <source>Note</source>
        <translation>الملاحظة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="79"/>
        <source>Delete the chosen note</source>
        <translation>حذف الملاحظة المختارة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="82"/>
        <source>Go to verse</source>
        <translation>الذهاب إلى الآية</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="86"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="90"/>
        <source>&amp;Filter:</source>
        <translation>&amp;تصفية:</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="107"/>
        <source>%n rows of the notes file name no verse of the Quran: they are not listed, and stay in the file as they are.</source>
        <translation>
            <numerusform>%n صفّ في ملف الملاحظات لا يسمّي آية من القرآن: لا تُدرج في القائمة، وتبقى في الملف كما هي.</numerusform>
            <numerusform>صفّ واحد في ملف الملاحظات لا يسمّي آية من القرآن: لا يُدرج في القائمة، ويبقى في الملف كما هو.</numerusform>
            <numerusform>صفّان في ملف الملاحظات لا يسمّيان آية من القرآن: لا يُدرجان في القائمة، ويبقيان في الملف كما هما.</numerusform>
            <numerusform>%n صفوف في ملف الملاحظات لا تسمّي آية من القرآن: لا تُدرج في القائمة، وتبقى في الملف كما هي.</numerusform>
            <numerusform>%n صفًّا في ملف الملاحظات لا تسمّي آية من القرآن: لا تُدرج في القائمة، وتبقى في الملف كما هي.</numerusform>
            <numerusform>%n صفّ في ملف الملاحظات لا تسمّي آية من القرآن: لا تُدرج في القائمة، وتبقى في الملف كما هي.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/NotesWindow.cpp" line="173"/>
        <source>The note could not be deleted:
%1</source>
        <translation>تعذّر حذف الملاحظة:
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
        <translation>   &lt;&lt;  الملف &gt;&gt;   </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="173"/>
        <location filename="../src/windows/mainwindow/SurahCopyCommand.cpp" line="27"/>
        <source>Surat(s) Copy</source>
        <translation>نسخ السورة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="63"/>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="86"/>
        <source>Copy   </source>
        <translation>نسخ   </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="31"/>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="87"/>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="91"/>
        <source>A&apos;ia Copy</source>
        <translation>نسخ الأية</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="88"/>
        <source>A&apos;ia Copy + Explanation Arabic</source>
        <translation>نسخ الأية +     تفسير العربي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="89"/>
        <source>A&apos;ia Copy + Explanation English</source>
        <translation>نسخ الأية + تفسير الإنجليزي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="90"/>
        <source>A&apos;ia Copy + Explanation Kurdish</source>
        <translation>نسخ الأية +   تفسير الكُـردي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1.cpp" line="114"/>
        <source>A&apos;ia Leg</source>
        <translation>قائمة الايات</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1.cpp" line="116"/>
        <source>Frame3</source>
        <translation>Frame3</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1.cpp" line="117"/>
        <source>Type Place</source>
        <translation>موقع الكتابة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="32"/>
        <source>A&apos;ia + All </source>
        <translation>أية + جميع</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="40"/>
        <source>A&apos;ia+Arabic </source>
        <translation>أية + عربي </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ModeSwitch.cpp" line="21"/>
        <source>القرآن الكريم</source>
        <translation>القرآن الكريم</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="26"/>
        <source>البحث</source>
        <translation>البحث</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="34"/>
        <source> أيـــة </source>
        <translation>أيـــة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="37"/>
        <source>نسخ سورة</source>
        <translation>نسخ السورة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1.cpp" line="198"/>
        <source>      &lt;&lt;  File &gt;&gt;</source>
        <translation>   &lt;&lt;  الملف &gt;&gt;   </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SurahCopyCommand.cpp" line="20"/>
        <source>Surat(s)  Copy</source>
        <translation>نسخ السورة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="65"/>
        <source>                 Copy A&apos;ia</source>
        <translation>نسخ الأية</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="66"/>
        <source>  Copy A&apos;ia + Arabic</source>
        <translation>نسخ الأية +     تفسير العربي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="67"/>
        <source> Copy A&apos;ia + English</source>
        <translation>نسخ الأية + تفسير الإنجليزي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="68"/>
        <source>Copy A&apos;ia + Kurdish</source>
        <translation>نسخ الأية +   تفسير الكُـردي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1.cpp" line="204"/>
        <location filename="../src/windows/mainwindow/Quran1Captions.cpp" line="39"/>
        <source>Reset</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1.cpp" line="205"/>
        <location filename="../src/windows/mainwindow/Quran1Captions.cpp" line="40"/>
        <source>End</source>
        <translation>النهاية </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/LanguageMenu.cpp" line="17"/>
        <location filename="../src/windows/mainwindow/LanguageMenu.cpp" line="45"/>
        <source>&lt;&lt;Language&gt;&gt;</source>
        <translation>  &lt;&lt;  اللغة  &gt;&gt;  </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/HelpMenu.cpp" line="16"/>
        <source>Help</source>
        <translation>المساعد</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/HelpMenu.cpp" line="18"/>
        <location filename="../src/windows/mainwindow/HelpMenu.cpp" line="19"/>
        <location filename="../src/windows/mainwindow/HelpMenu.cpp" line="20"/>
        <source>Home Page</source>
        <translation>الصفحة الرئيسية</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="106"/>
        <source>%1 copied</source>
        <translation>نُسخت %1</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/HelpMenu.cpp" line="29"/>
        <source>    &lt;&lt; Help &gt;&gt;   </source>
        <translation>    &lt;&lt;المساعد&gt;&gt;   </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/HelpMenu.cpp" line="17"/>
        <location filename="../src/windows/mainwindow/HelpMenu.cpp" line="30"/>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/HelpMenu.cpp" line="31"/>
        <source> Visitation </source>
        <translation> زيارة </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="383"/>
        <source>Serch</source>
        <translation>البحث</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ModeSwitch.cpp" line="53"/>
        <source>The Vire Vozov</source>
        <translation>القرآن الكريم</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="92"/>
        <source>A&apos;ia + All</source>
        <translation>أية + جميع</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="34"/>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="93"/>
        <source>A&apos;ia + Arabic </source>
        <translation>أية + عربي </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="36"/>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="39"/>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="94"/>
        <source>A&apos;ia + Kurdish</source>
        <translation>أية + كُـردي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="38"/>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="42"/>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="95"/>
        <source>A&apos;ia + English</source>
        <translation>أية + إنجليزي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="96"/>
        <source>Arabic Copy</source>
        <translation>نسخ العربي </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="97"/>
        <source>Kurdish Copy</source>
        <translation>نسخ الكُـردي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="98"/>
        <source>English Copy</source>
        <translation>نسخ الإنجليزي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="128"/>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="354"/>
        <source>Bold</source>
        <translation>واضح</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1Captions.cpp" line="47"/>
        <source>  A&apos;ia Leg  </source>
        <translation>  قائمة الايات  </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1Captions.cpp" line="48"/>
        <source> Type Place </source>
        <translation> موقع الكتابة </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1Captions.cpp" line="50"/>
        <source>Arabic                The Miasar Explanation</source>
        <translation> عــربي       التفسير الميسر</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1Captions.cpp" line="52"/>
        <source>Kurdish                  The Easy Explanation</source>
        <translation> كـُـردي       التفسير السهل</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1Captions.cpp" line="54"/>
        <source>English     The Noble Qur&apos;an Explanation</source>
        <translation> إنجليزي       التفسير النبيل‏</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="384"/>
        <source>Leg Zephyrane</source>
        <translation>قائمة Zephyrane</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="174"/>
        <source>Zephyrane</source>
        <comment>verse grid</comment>
        <translation>قائمة Zephyrane</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="175"/>
        <source>A&apos;ia</source>
        <translation>أيـــة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="385"/>
        <source>Number</source>
        <translation>عـــدد </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/LanguageMenu.cpp" line="44"/>
        <source>&lt;&lt;Language&gt;&gt;</source>
        <comment>start-up</comment>
        <translation>  &lt;&lt;  اللغة  &gt;&gt;  </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="173"/>
        <source>Surat Copy</source>
        <comment>start-up</comment>
        <translation>نسخ سورة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="96"/>
        <source>Copy Arabic </source>
        <comment>start-up</comment>
        <translation>نسخ العربي </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="97"/>
        <source>Copy Kurdish</source>
        <comment>start-up</comment>
        <translation>نسخ الكُـردي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="98"/>
        <source>Copy English</source>
        <comment>start-up</comment>
        <translation>نسخ الإنجليزي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1Captions.cpp" line="49"/>
        <source>Arabic               The Miasar Explanation</source>
        <comment>reset</comment>
        <translation> عــربي       التفسير الميسر</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1Captions.cpp" line="51"/>
        <source>Kurdish                The Easy Explanation</source>
        <comment>reset</comment>
        <translation> كـُـردي       التفسير السهل</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/Quran1Captions.cpp" line="53"/>
        <source>English        The Noble Qur&apos;an Explanation</source>
        <comment>reset</comment>
        <translation> إنجليزي       التفسير النبيل‏</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="390"/>
        <source>Search word</source>
        <translation>كلمة البحث</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="391"/>
        <source>Type a word of a verse; the matching verses are listed below, the Up and Down arrows step through them.</source>
        <translation>اكتب كلمة من آية؛ تظهر الآيات المطابقة في القائمة أدناه، ويتنقل السهمان للأعلى وللأسفل بين النتائج.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="179"/>
        <source>Surah</source>
        <translation>السورة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="180"/>
        <source>Choose or type the surah to read; its verses are listed below.</source>
        <translation>اختر السورة المراد قراءتها أو اكتب اسمها؛ تظهر آياتها في القائمة أدناه.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="393"/>
        <source>Count line</source>
        <translation>سطر العدد</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="394"/>
        <source>How many verses hold the search word, or what another search would find.</source>
        <translation>كم آية فيها كلمة البحث، أو ما سيجده بحث آخر.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/PlaceLine.cpp" line="41"/>
        <source>Place in the mushaf</source>
        <translation>الموضع في المصحف</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/PlaceLine.cpp" line="42"/>
        <source>The juz, quarter and page of the verse shown.</source>
        <translation>الجزء والربع والصفحة للآية المعروضة.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="163"/>
        <source>%1 has %n verses; its last verse is shown.</source>
        <translation>
            <numerusform>سورة %1 ليس فيها آيات؛ عُرضت آخر آية منها.</numerusform>
            <numerusform>سورة %1 فيها آية واحدة؛ عُرضت آخر آية منها.</numerusform>
            <numerusform>سورة %1 فيها آيتان؛ عُرضت آخر آية منها.</numerusform>
            <numerusform>سورة %1 فيها %n آيات؛ عُرضت آخر آية منها.</numerusform>
            <numerusform>سورة %1 فيها %n آية؛ عُرضت آخر آية منها.</numerusform>
            <numerusform>سورة %1 فيها %n آية؛ عُرضت آخر آية منها.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="181"/>
        <source>Number of verses</source>
        <translation>عدد الآيات</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="181"/>
        <source>How many verses the chosen surah has.</source>
        <translation>عدد آيات السورة المختارة.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="182"/>
        <source>Verses</source>
        <translation>آيات</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="182"/>
        <source>The unit of the number beside it.</source>
        <translation>وحدة العدد المجاور.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="395"/>
        <source>Search results</source>
        <translation>نتائج البحث</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="396"/>
        <source>The verses that hold the search word; the arrow keys choose the verse the panes show.</source>
        <translation>الآيات التي فيها كلمة البحث؛ تختار مفاتيح الأسهم آية تظهر في مربعات النص.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="183"/>
        <source>Verses of the surah</source>
        <translation>آيات السورة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="184"/>
        <source>The verses of the chosen surah; the arrow keys choose the verse the panes show.</source>
        <translation>آيات السورة المختارة؛ تختار مفاتيح الأسهم آية تظهر في مربعات النص.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="398"/>
        <source>Match</source>
        <translation>تطابق</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="186"/>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="398"/>
        <source>Surah and verse</source>
        <translation>السورة والآية</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="186"/>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="360"/>
        <source>Verse</source>
        <translation>الآية</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="360"/>
        <source>The chosen verse with its surah and number, to read only.</source>
        <translation>الآية المختارة مع اسم سورتها ورقمها، للقراءة فقط.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="363"/>
        <source>Arabic explanation</source>
        <translation>التفسير العربي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="364"/>
        <source>The Miasar explanation of the verse in Arabic, to read only.</source>
        <translation>التفسير الميسر للآية بالعربية، للقراءة فقط.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="368"/>
        <source>Kurdish explanation</source>
        <translation>التفسير الكردي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="369"/>
        <source>The Easy explanation of the verse in Kurdish, to read only.</source>
        <translation>التفسير السهل للآية بالكردية، للقراءة فقط.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="374"/>
        <source>English explanation</source>
        <translation>التفسير الإنجليزي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="375"/>
        <source>The Noble explanation of the verse in English, to read only.</source>
        <translation>التفسير النبيل للآية بالإنجليزية، للقراءة فقط.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="361"/>
        <source>Verse font</source>
        <translation>خط الآية</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="361"/>
        <source>The font of the verse pane.</source>
        <translation>خط مربع الآية.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="361"/>
        <source>Verse font size</source>
        <translation>حجم خط الآية</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="362"/>
        <source>The letter size of the verse pane.</source>
        <translation>حجم حروف مربع الآية.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="362"/>
        <source>Bold letters in the verse pane.</source>
        <translation>حروف عريضة في مربع الآية.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="365"/>
        <source>Arabic explanation font</source>
        <translation>خط التفسير العربي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="365"/>
        <source>The font of the Arabic explanation pane.</source>
        <translation>خط مربع التفسير العربي.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="366"/>
        <source>Arabic explanation font size</source>
        <translation>حجم خط التفسير العربي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="366"/>
        <source>The letter size of the Arabic explanation pane.</source>
        <translation>حجم حروف مربع التفسير العربي.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="367"/>
        <source>Bold letters in the Arabic explanation pane.</source>
        <translation>حروف عريضة في مربع التفسير العربي.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="370"/>
        <source>Kurdish explanation font</source>
        <translation>خط التفسير الكردي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="370"/>
        <source>The font of the Kurdish explanation pane.</source>
        <translation>خط مربع التفسير الكردي.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="371"/>
        <source>Kurdish explanation font size</source>
        <translation>حجم خط التفسير الكردي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="372"/>
        <source>The letter size of the Kurdish explanation pane.</source>
        <translation>حجم حروف مربع التفسير الكردي.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="373"/>
        <source>Bold letters in the Kurdish explanation pane.</source>
        <translation>حروف عريضة في مربع التفسير الكردي.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="376"/>
        <source>English explanation font</source>
        <translation>خط التفسير الإنجليزي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="376"/>
        <source>The font of the English explanation pane.</source>
        <translation>خط مربع التفسير الإنجليزي.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="377"/>
        <source>English explanation font size</source>
        <translation>حجم خط التفسير الإنجليزي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="378"/>
        <source>The letter size of the English explanation pane.</source>
        <translation>حجم حروف مربع التفسير الإنجليزي.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VersePanes.cpp" line="379"/>
        <source>Bold letters in the English explanation pane.</source>
        <translation>حروف عريضة في مربع التفسير الإنجليزي.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="402"/>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="403"/>
        <source>Ignore letter forms and vowels</source>
        <translation>تجاهل أشكال الحروف والتشكيل</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="404"/>
        <source>Also find words with attached letters</source>
        <translation>البحث أيضًا عن الكلمات المتصلة بحروف</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="405"/>
        <source>Find all the words, in any order</source>
        <translation>ابحث عن كل الكلمات بأي ترتيب</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/PlaceLine.cpp" line="27"/>
        <source>Juz %1 · Quarter %2 · Page %3</source>
        <translation>الجزء %1 · ربع الحزب %2 · الصفحة %3</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/PlaceLine.cpp" line="31"/>
        <source> · Sajda</source>
        <translation> · سجدة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="258"/>
        <source>%1, %2 of %3</source>
        <translation>%1، %2 من %3</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="287"/>
        <source>%n matches</source>
        <translation>
            <numerusform>لا نتائج</numerusform>
            <numerusform>نتيجة واحدة</numerusform>
            <numerusform>نتيجتان</numerusform>
            <numerusform>%n نتائج</numerusform>
            <numerusform>%n نتيجة</numerusform>
            <numerusform>%n نتيجة</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="299"/>
        <source>%1 ignoring letter forms (F8)</source>
        <translation>%1 بتجاهل أشكال الحروف (F8)</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="303"/>
        <source>%1 with attached letters (F8)</source>
        <translation>%1 مع الحروف المتصلة (F8)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="307"/>
        <source>%n verses hold all these words (F9)</source>
        <translation>
            <numerusform>لا آية تحوي كل هذه الكلمات (F9)</numerusform>
            <numerusform>آية واحدة تحوي كل هذه الكلمات (F9)</numerusform>
            <numerusform>آيتان تحويان كل هذه الكلمات (F9)</numerusform>
            <numerusform>%n آيات تحوي كل هذه الكلمات (F9)</numerusform>
            <numerusform>%n آية تحوي كل هذه الكلمات (F9)</numerusform>
            <numerusform>%n آية تحوي كل هذه الكلمات (F9)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="406"/>
        <source>Search the verses</source>
        <translation>البحث في الآيات</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="406"/>
        <source>Search the Arabic explanation</source>
        <translation>البحث في التفسير العربي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="407"/>
        <source>Search the Kurdish explanation</source>
        <translation>البحث في التفسير الكردي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="408"/>
        <source>Search the English explanation</source>
        <translation>البحث في التفسير الإنجليزي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="411"/>
        <source>Search everywhere</source>
        <translation>البحث في كل القرآن</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="411"/>
        <source>Search in this surah</source>
        <translation>البحث في هذه السورة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="412"/>
        <source>Search in this juz</source>
        <translation>البحث في هذا الجزء</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/ReadingView.cpp" line="162"/>
        <location filename="../src/windows/mainwindow/SearchBar.cpp" line="415"/>
        <source>Go to Verse…</source>
        <translation>الانتقال إلى آية…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/HelpMenu.cpp" line="47"/>
        <source>No web browser could be started to open:
%1</source>
        <translation>تعذّر تشغيل متصفح الإنترنت لفتح:
%1</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="72"/>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="99"/>
        <source>Copy Options…</source>
        <translation>خيارات النسخ…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="73"/>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="100"/>
        <source>Save Verse as Picture…</source>
        <translation>حفظ الآية صورةً…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="148"/>
        <source>No verse is shown to make a picture of.</source>
        <translation>لا توجد آية معروضة لتُحفظ صورةً.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="160"/>
        <source>Save Verse as Picture</source>
        <translation>حفظ الآية صورةً</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="161"/>
        <source>PNG pictures (*.png)</source>
        <translation>صور PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/CopyCommands.cpp" line="177"/>
        <source>The picture could not be saved to:
%1
%2</source>
        <translation>تعذّر حفظ الصورة في:
%1
%2</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/PageThemeMenu.cpp" line="42"/>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/PageThemeMenu.cpp" line="43"/>
        <source>Day page</source>
        <translation>صفحة نهارية</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/PageThemeMenu.cpp" line="43"/>
        <source>Night page</source>
        <translation>صفحة ليلية</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/PageThemeMenu.cpp" line="43"/>
        <source>Sepia page</source>
        <translation>صفحة بلون الورق القديم</translation>
    </message>
</context>
<context>
    <name>RecitationMenu</name>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="44"/>
        <source>Repeat a range of %1</source>
        <translation>تكرار مقطع من %1</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="58"/>
        <source>&amp;From verse:</source>
        <translation>&amp;من الآية:</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="59"/>
        <source>&amp;To verse:</source>
        <translation>إ&amp;لى الآية:</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="60"/>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="228"/>
        <source>&amp;Times:</source>
        <translation>&amp;عدد المرات:</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="157"/>
        <source>%1 cannot be played (%2): skipped.</source>
        <translation>تعذر تشغيل %1 (%2): تم تخطيه.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="177"/>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="190"/>
        <source>Recitation</source>
        <translation>التلاوة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="178"/>
        <source>No folder yet: recordings named 002255.mp3 for 2:255 (or ogg, opus, wav)</source>
        <translation>لم يُختر مجلد بعد: تسجيلات باسم 002255.mp3 للآية 2:255 (أو ogg أو opus أو wav)</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="179"/>
        <source>Choose folder…</source>
        <translation>اختيار المجلد…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="180"/>
        <source>Play this verse</source>
        <translation>تشغيل هذه الآية</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="181"/>
        <source>Play from here</source>
        <translation>التشغيل من هنا</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="182"/>
        <source>Repeat the verse…</source>
        <translation>تكرار الآية…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="183"/>
        <source>Repeat a range…</source>
        <translation>تكرار مقطع…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="184"/>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="184"/>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="185"/>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="186"/>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="189"/>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="190"/>
        <source>The verse being recited.</source>
        <translation>الآية التي تُتلى الآن.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="210"/>
        <source>Folder of recordings</source>
        <translation>مجلد التسجيلات</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="228"/>
        <source>Repeat the verse</source>
        <translation>تكرار الآية</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="263"/>
        <source>No recording %1 in %2: skipped.</source>
        <translation>لا تسجيل %1 في %2: تم تخطيه.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="271"/>
        <source>%1 · %2 of %3</source>
        <translation>%1 · %2 من %3</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="299"/>
        <source>Recitation paused</source>
        <translation>توقفت التلاوة مؤقتًا</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="299"/>
        <source>Recitation resumed</source>
        <translation>استؤنفت التلاوة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/RecitationMenu.cpp" line="313"/>
        <source>Recitation ended</source>
        <translation>انتهت التلاوة</translation>
    </message>
</context>
<context>
    <name>RecordSource</name>
    <message>
        <location filename="../src/plain/data/RecordSource.cpp" line="39"/>
        <source>no table named %1</source>
        <translation>لا جدول باسم %1</translation>
    </message>
    <message>
        <location filename="../src/plain/data/RecordSource.cpp" line="104"/>
        <source>no field named %1</source>
        <translation>لا حقل باسم %1</translation>
    </message>
</context>
<context>
    <name>SecondInstance</name>
    <message>
        <location filename="../src/windows/app/SecondInstance.cpp" line="15"/>
        <source>  The Vire Vozov is Startted .....!!!!! </source>
        <translation>  القرآن الكريم يعمل الآن .....!!!!! </translation>
    </message>
    <message>
        <location filename="../src/windows/app/SecondInstance.cpp" line="17"/>
        <source>The Vire Vozov</source>
        <translation>القرآن الكريم</translation>
    </message>
</context>
<context>
    <name>SettingsRow</name>
    <message>
        <location filename="../src/plain/data/SettingsRow.cpp" line="19"/>
        <source>the settings row went away while it was read</source>
        <translation>اختفى صف الإعدادات أثناء قراءته</translation>
    </message>
    <message>
        <location filename="../src/plain/data/SettingsRow.cpp" line="30"/>
        <source>the table %1 is missing</source>
        <translation>الجدول %1 غير موجود</translation>
    </message>
    <message>
        <location filename="../src/plain/data/SettingsRow.cpp" line="46"/>
        <source>the table %1 has no row and none can be added (%2)</source>
        <translation>الجدول %1 بلا صفوف ولا يمكن إضافة صف (%2)</translation>
    </message>
</context>
<context>
    <name>SimilarVersesCommand</name>
    <message>
        <location filename="../src/windows/mainwindow/SimilarVersesCommand.cpp" line="46"/>
        <source>Similar verses…</source>
        <translation>الآيات المتشابهة…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SimilarVersesCommand.cpp" line="47"/>
        <source>Similar verses</source>
        <translation>الآيات المتشابهة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SimilarVersesCommand.cpp" line="47"/>
        <source>How many verses are like the verse shown.</source>
        <translation>عدد الآيات التي تشبه الآية المعروضة.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SimilarVersesCommand.cpp" line="58"/>
        <source>1 similar verse</source>
        <translation>آية متشابهة واحدة</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/windows/mainwindow/SimilarVersesCommand.cpp" line="59"/>
        <source>%n similar verses</source>
        <translation>
            <numerusform>لا آيات متشابهة</numerusform>
            <numerusform>آية متشابهة واحدة</numerusform>
            <numerusform>آيتان متشابهتان</numerusform>
            <numerusform>%n آيات متشابهة</numerusform>
            <numerusform>%n آية متشابهة</numerusform>
            <numerusform>%n آية متشابهة</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SimilarVersesCommand.cpp" line="69"/>
        <source>No verse is like %1</source>
        <translation>لا آية تشبه %1</translation>
    </message>
</context>
<context>
    <name>SimilarVersesWindow</name>
    <message>
        <location filename="../src/windows/mainwindow/SimilarVersesWindow.cpp" line="104"/>
        <location filename="../src/windows/mainwindow/SimilarVersesWindow.cpp" line="108"/>
        <source>Verses like %1</source>
        <translation>الآيات التي تشبه %1</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SimilarVersesWindow.cpp" line="109"/>
        <source>Verse</source>
        <translation>الآية</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SimilarVersesWindow.cpp" line="109"/>
        <source>Text, the words that differ marked</source>
        <translation>النص، والكلمات المختلفة مظللة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SimilarVersesWindow.cpp" line="139"/>
        <source>1 verse like %1:</source>
        <translation>آية واحدة تشبه %1:</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/windows/mainwindow/SimilarVersesWindow.cpp" line="139"/>
        <source>%n verses like %1:</source>
        <translation>
            <numerusform>لا آيات تشبه %1:</numerusform>
            <numerusform>آية واحدة تشبه %1:</numerusform>
            <numerusform>آيتان تشبهان %1:</numerusform>
            <numerusform>%n آيات تشبه %1:</numerusform>
            <numerusform>%n آية تشبه %1:</numerusform>
            <numerusform>%n آية تشبه %1:</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SimilarVersesWindow.cpp" line="144"/>
        <source>Go to verse</source>
        <translation>اذهب إلى الآية</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/SimilarVersesWindow.cpp" line="148"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>SqliteDatabase</name>
    <message>
        <location filename="../src/plain/database/SqliteDatabase.cpp" line="133"/>
        <source>the file already exists</source>
        <translation>الملف موجود من قبل</translation>
    </message>
    <message>
        <location filename="../src/plain/database/SqliteDatabase.cpp" line="136"/>
        <source>it is a folder, not a database file</source>
        <translation>إنه مجلد، لا ملف قاعدة بيانات</translation>
    </message>
    <message>
        <location filename="../src/plain/database/SqliteDatabase.cpp" line="138"/>
        <source>the file does not exist</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <location filename="../src/plain/database/SqliteDatabase.cpp" line="142"/>
        <source>the file is empty, not a database</source>
        <translation>الملف فارغ، ليس قاعدة بيانات</translation>
    </message>
    <message>
        <location filename="../src/plain/database/SqliteDatabase.cpp" line="214"/>
        <source>no result</source>
        <translation>لا نتيجة</translation>
    </message>
    <message>
        <location filename="../src/plain/database/SqliteDatabase.cpp" line="225"/>
        <source>the file is damaged (%1)</source>
        <translation>الملف تالف (%1)</translation>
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
        <translation>لا يمكن تشغيل Zephyrane: %1</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <location filename="../src/windows/mainwindow/StorageNotice.cpp" line="27"/>
        <source>the file %1 or its folder is read-only</source>
        <translation>الملف ‎%1‎ أو مجلده للقراءة فقط</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/StorageNotice.cpp" line="29"/>
        <source>the file %1 is in use by another program</source>
        <translation>يستخدم برنامج آخر الملف ‎%1‎</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/StorageNotice.cpp" line="31"/>
        <source>the disk that holds the file %1 is full</source>
        <translation>القرص الذي يحمل الملف ‎%1‎ ممتلئ</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/StorageNotice.cpp" line="33"/>
        <source>the file %1 was moved or deleted while Zephyrane was running</source>
        <translation>نُقل الملف ‎%1‎ أو حُذف أثناء عمل البرنامج</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/StorageNotice.cpp" line="38"/>
        <source>the file %1 cannot be written</source>
        <translation>تتعذّر الكتابة في الملف ‎%1‎</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/StorageNotice.cpp" line="37"/>
        <source>the file %1 cannot be read</source>
        <translation>تتعذّر قراءة الملف ‎%1‎</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/StorageNotice.cpp" line="15"/>
        <source>Your settings cannot be saved at the moment: %1.

Your changes stay in effect while Zephyrane runs, and are saved as soon as the file can be written again.</source>
        <translation>لا يمكن حفظ إعداداتك الآن: %1.

تبقى تغييراتك سارية ما دام البرنامج يعمل، وتُحفظ حالما تصبح الكتابة في الملف ممكنة.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/StorageNotice.cpp" line="13"/>
        <source>The verses cannot be read at the moment: %1.

They are shown as soon as the file can be read again.</source>
        <translation>لا يمكن قراءة الآيات الآن: %1.

تظهر الآيات حالما تصبح قراءة الملف ممكنة.</translation>
    </message>
</context>
<context>
    <name>Surat1</name>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="376"/>
        <source>Surat(s) Copy List</source>
        <translation>قائمة النسخ القران الكريم</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="377"/>
        <source>Surat Copy</source>
        <translation>النسخ السورة</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="378"/>
        <source>A&apos;ia Copy Options</source>
        <translation>خيارات النسخ الأيات</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="379"/>
        <source>Line</source>
        <translation>سطر</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="380"/>
        <source>Arabic Explanation</source>
        <translation>تفسير عربي</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="381"/>
        <source>Kurdish Explanation</source>
        <translation>تفسير كردي</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="382"/>
        <source>English Explanation</source>
        <translation>تفسير إنجليزي</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="383"/>
        <source>Select All</source>
        <translation>تحديد جميع</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="384"/>
        <source>For</source>
        <translation> &lt;:: مــن</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="385"/>
        <source>To</source>
        <translation> &lt;:: إلــى</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="386"/>
        <source>Start For Copy</source>
        <translation>البدء النسخ</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="387"/>
        <source>Stop</source>
        <translation>وقف</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="388"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="389"/>
        <source>First surah</source>
        <translation>السورة الأولى</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="389"/>
        <source>The surah the copy begins with.</source>
        <translation>السورة التي يبدأ منها النسخ.</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="390"/>
        <source>First verse</source>
        <translation>الآية الأولى</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="390"/>
        <source>The verse of the first surah the copy begins with.</source>
        <translation>الآية من السورة الأولى التي يبدأ منها النسخ.</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="391"/>
        <source>Last surah</source>
        <translation>السورة الأخيرة</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="391"/>
        <source>The surah the copy ends with.</source>
        <translation>السورة التي ينتهي بها النسخ.</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="392"/>
        <source>Last verse</source>
        <translation>الآية الأخيرة</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="392"/>
        <source>The verse of the last surah the copy ends with.</source>
        <translation>الآية من السورة الأخيرة التي ينتهي بها النسخ.</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="393"/>
        <source>Copy progress</source>
        <translation>تقدم النسخ</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="393"/>
        <source>How much of the chosen verses is copied, in percent.</source>
        <translation>ما نُسخ من الآيات المختارة، بالنسبة المئوية.</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="394"/>
        <source>Previous verse</source>
        <translation>الآية السابقة</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="394"/>
        <source>Shows the verse before in the main window.</source>
        <translation>يعرض الآية السابقة في النافذة الرئيسية.</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="395"/>
        <source>Next verse</source>
        <translation>الآية التالية</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/Surat1.cpp" line="395"/>
        <source>Shows the next verse in the main window.</source>
        <translation>يعرض الآية التالية في النافذة الرئيسية.</translation>
    </message>
</context>
<context>
    <name>VerseLists</name>
    <message>
        <location filename="../src/plain/corpus/VerseLists.cpp" line="99"/>
        <source>cannot be opened (%1)</source>
        <translation>لا يمكن فتحه (%1)</translation>
    </message>
    <message>
        <location filename="../src/plain/corpus/VerseLists.cpp" line="104"/>
        <source>cannot be read (%1)</source>
        <translation>لا يمكن قراءته (%1)</translation>
    </message>
    <message>
        <location filename="../src/plain/corpus/VerseLists.cpp" line="116"/>
        <source>the text is not valid UTF-8</source>
        <translation>النص ليس UTF-8 صالحًا</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/plain/corpus/VerseLists.cpp" line="126"/>
        <source>the file ends before this line, but it must hold a line for each of the %n verses</source>
        <translation>
            <numerusform>ينتهي الملف قبل هذا السطر، وعليه أن يحوي سطرًا لكل آية من آياته البالغة %n</numerusform>
            <numerusform>ينتهي الملف قبل هذا السطر، وعليه أن يحوي سطرًا للآية الواحدة</numerusform>
            <numerusform>ينتهي الملف قبل هذا السطر، وعليه أن يحوي سطرًا لكل من الآيتين</numerusform>
            <numerusform>ينتهي الملف قبل هذا السطر، وعليه أن يحوي سطرًا لكل آية من الآيات الـ%n</numerusform>
            <numerusform>ينتهي الملف قبل هذا السطر، وعليه أن يحوي سطرًا لكل آية من الـ%n آية</numerusform>
            <numerusform>ينتهي الملف قبل هذا السطر، وعليه أن يحوي سطرًا لكل آية من الـ%n آية</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/plain/corpus/VerseLists.cpp" line="134"/>
        <source>the line has fewer than six fields</source>
        <translation>في السطر أقل من ستة حقول</translation>
    </message>
</context>
<context>
    <name>VerseNoteStore</name>
    <message>
        <location filename="../src/plain/data/VerseNoteStore.cpp" line="42"/>
        <source>it holds other tables than notes</source>
        <translation>فيه جداول غير جدول الملاحظات</translation>
    </message>
    <message>
        <location filename="../src/plain/data/VerseNoteStore.cpp" line="47"/>
        <source>its notes table has no field %1</source>
        <translation>ليس في جدول ملاحظاته حقل %1</translation>
    </message>
    <message>
        <location filename="../src/plain/data/VerseNoteStore.cpp" line="105"/>
        <source>it is a folder</source>
        <translation>إنه مجلد</translation>
    </message>
    <message>
        <location filename="../src/plain/data/VerseNoteStore.cpp" line="107"/>
        <source>the file cannot be read</source>
        <translation>تتعذّر قراءة الملف</translation>
    </message>
    <message>
        <location filename="../src/plain/data/VerseNoteStore.cpp" line="125"/>
        <source>another program holds it: %1</source>
        <translation>يستخدمه برنامج آخر: %1</translation>
    </message>
    <message>
        <location filename="../src/plain/data/VerseNoteStore.cpp" line="130"/>
        <source>%1, and it cannot be moved aside</source>
        <translation>%1، وتعذّر نقله جانباً</translation>
    </message>
</context>
<context>
    <name>VerseNotesMenu</name>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="100"/>
        <source>%1 was no file of bookmarks and notes (%2). It was moved, as it was, to %3, and a new one started.</source>
        <translation>الملف %1 ليس ملفًا للعلامات والملاحظات (%2). نُقل كما هو إلى %3، وبُدئ ملف جديد.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="106"/>
        <source>%1 cannot be used (%2): bookmarks and notes are not kept this time.</source>
        <translation>تعذّر استعمال %1 (%2): لن تُحفظ العلامات والملاحظات هذه المرة.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="112"/>
        <source>%1 is write-protected: changes to bookmarks and notes are not kept.</source>
        <translation>الملف %1 محمي من الكتابة: لن تُحفظ التغييرات على العلامات والملاحظات.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="122"/>
        <source>Notes</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="123"/>
        <source>Toggle bookmark</source>
        <translation>وضع علامة أو إزالتها</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="124"/>
        <source>Edit note…</source>
        <translation>تحرير الملاحظة…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="125"/>
        <source>Bookmarks and notes…</source>
        <translation>العلامات والملاحظات…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="126"/>
        <source>Export…</source>
        <translation>تصدير…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="127"/>
        <source>Import…</source>
        <translation>استيراد…</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="159"/>
        <source>★ Bookmarked</source>
        <translation>★ عليها علامة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="161"/>
        <source>✎ Note</source>
        <translation>✎ ملاحظة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="163"/>
        <source>This verse is bookmarked</source>
        <translation>على هذه الآية علامة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="164"/>
        <source>This verse has a note</source>
        <translation>لهذه الآية ملاحظة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="193"/>
        <source>Bookmarks and notes</source>
        <translation>العلامات والملاحظات</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="208"/>
        <source>The bookmark could not be stored:
%1</source>
        <translation>تعذّر حفظ العلامة:
%1</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="210"/>
        <source>Bookmark added</source>
        <translation>وُضعت العلامة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="210"/>
        <source>Bookmark removed</source>
        <translation>أُزيلت العلامة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="219"/>
        <source>%1 is write-protected: a note cannot be kept, so the editor does not open.</source>
        <translation>الملف %1 محمي من الكتابة: لا يمكن حفظ ملاحظة، فلا يُفتح المحرّر.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="236"/>
        <source>Note saved</source>
        <translation>حُفظت الملاحظة</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="258"/>
        <source>Zephyrane ended before this note was saved. Save keeps it; Cancel drops it.</source>
        <translation>انتهى البرنامج قبل أن تُحفظ هذه الملاحظة. «حفظ» يبقيها، و«إلغاء» يتخلّى عنها.</translation>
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
        <translation>CSV لجداول البيانات (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="273"/>
        <source>Export bookmarks and notes</source>
        <translation>تصدير العلامات والملاحظات</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="295"/>
        <source>%1 could not be written: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="298"/>
        <source>Verses with a bookmark or note exported: %1
File: %2</source>
        <translation>الآيات المصدَّرة ذات العلامة أو الملاحظة: %1
الملف: %2</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="305"/>
        <source>Import bookmarks and notes</source>
        <translation>استيراد العلامات والملاحظات</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="311"/>
        <source>%1 could not be read: %2</source>
        <translation>تعذّرت قراءة %1: %2</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="317"/>
        <source>%1 is not an export of bookmarks and notes (%2). Nothing was changed.</source>
        <translation>الملف %1 ليس تصديرًا للعلامات والملاحظات (%2). لم يتغيّر شيء.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="324"/>
        <source>The notes could not be stored (%1). Nothing was changed.</source>
        <translation>تعذّر حفظ الملاحظات (%1). لم يتغيّر شيء.</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseNotesMenu.cpp" line="328"/>
        <source>Verses imported: %1
Kept as they were, being as new or newer here: %2</source>
        <translation>الآيات المستوردة: %1
الآيات التي بقيت كما هي لأن ما هنا أحدث أو مثلها: %2</translation>
    </message>
</context>
<context>
    <name>VersePictureDialog</name>
    <message>
        <location filename="../src/windows/copying/VersePictureDialog.cpp" line="17"/>
        <source>With the Arabic explanation</source>
        <translation>مع التفسير العربي</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/VersePictureDialog.cpp" line="18"/>
        <source>With the Kurdish explanation</source>
        <translation>مع التفسير الكردي</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/VersePictureDialog.cpp" line="19"/>
        <source>With the English explanation</source>
        <translation>مع التفسير الإنجليزي</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/VersePictureDialog.cpp" line="21"/>
        <source>Save Verse as Picture</source>
        <translation>حفظ الآية صورةً</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/VersePictureDialog.cpp" line="29"/>
        <source> px</source>
        <translation> بكسل</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/VersePictureDialog.cpp" line="30"/>
        <source>Width of the picture in pixels</source>
        <translation>عرض الصورة بالبكسل</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/VersePictureDialog.cpp" line="39"/>
        <source>Save…</source>
        <translation>حفظ…</translation>
    </message>
    <message>
        <location filename="../src/windows/copying/VersePictureDialog.cpp" line="33"/>
        <source>Width:</source>
        <translation>العرض:</translation>
    </message>
</context>
<context>
    <name>VerseScriptMenu</name>
    <message>
        <location filename="../src/windows/mainwindow/VerseScriptMenu.cpp" line="112"/>
        <source>Verse script</source>
        <translation>رسم الآيات</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseScriptMenu.cpp" line="113"/>
        <source>Simple</source>
        <translation>إملائي</translation>
    </message>
    <message>
        <location filename="../src/windows/mainwindow/VerseScriptMenu.cpp" line="114"/>
        <source>Uthmani (mushaf)</source>
        <translation>عثماني (المصحف)</translation>
    </message>
</context>
</TS>
