<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CopyOptionsDialog</name>
    <message>
        <location filename="../copying/CopyOptionsDialog.cpp" line="27"/>
        <source>With vowel marks</source>
        <translation>مع علامات التشكيل</translation>
    </message>
    <message>
        <location filename="../copying/CopyOptionsDialog.cpp" line="30"/>
        <source>Ornate brackets ﴾ ﴿ around the verse</source>
        <translation>الآية بين قوسين مزخرفين ﴿ ﴾</translation>
    </message>
    <message>
        <location filename="../copying/CopyOptionsDialog.cpp" line="32"/>
        <source>Copy Options</source>
        <translation>خيارات النسخ</translation>
    </message>
    <message>
        <location filename="../copying/CopyOptionsDialog.cpp" line="40"/>
        <source>As the verse pane shows it (البقرة 255)</source>
        <translation>كما تظهر في خانة الآية (البقرة 255)</translation>
    </message>
    <message>
        <location filename="../copying/CopyOptionsDialog.cpp" line="40"/>
        <source>As numbers (2:255)</source>
        <translation>بالأرقام (2:255)</translation>
    </message>
    <message>
        <location filename="../copying/CopyOptionsDialog.cpp" line="41"/>
        <source>Surah name and numbers (Al-Baqarah 2:255)</source>
        <translation>اسم السورة والأرقام (البقرة ٢:٢٥٥)</translation>
    </message>
    <message>
        <location filename="../copying/CopyOptionsDialog.cpp" line="42"/>
        <source>Western (0123)</source>
        <translation>غربية (0123)</translation>
    </message>
    <message>
        <location filename="../copying/CopyOptionsDialog.cpp" line="42"/>
        <source>Arabic-Indic (٠١٢٣)</source>
        <translation>عربية مشرقية (٠١٢٣)</translation>
    </message>
    <message>
        <location filename="../copying/CopyOptionsDialog.cpp" line="49"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location filename="../copying/CopyOptionsDialog.cpp" line="50"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../copying/CopyOptionsDialog.cpp" line="56"/>
        <source>Reference:</source>
        <translation>مرجع الآية:</translation>
    </message>
    <message>
        <location filename="../copying/CopyOptionsDialog.cpp" line="57"/>
        <source>Digits of the reference:</source>
        <translation>أرقام المرجع:</translation>
    </message>
</context>
<context>
    <name>GoToVerseDialog</name>
    <message>
        <location filename="../mainwindow/GoToVerseDialog.cpp" line="22"/>
        <source>Go to Verse…</source>
        <translation>الانتقال إلى آية…</translation>
    </message>
    <message>
        <location filename="../mainwindow/GoToVerseDialog.cpp" line="37"/>
        <source>Verse:</source>
        <translation>الآية:</translation>
    </message>
    <message>
        <location filename="../mainwindow/GoToVerseDialog.cpp" line="30"/>
        <source>Go</source>
        <translation>انتقال</translation>
    </message>
    <message>
        <location filename="../mainwindow/GoToVerseDialog.cpp" line="31"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../mainwindow/GoToVerseDialog.cpp" line="36"/>
        <source>Surah (number or name), or juz N or page N:</source>
        <translation>السورة (رقمها أو اسمها)، أو الجزء N أو الصفحة N:</translation>
    </message>
    <message>
        <location filename="../mainwindow/GoToVerseDialog.cpp" line="59"/>
        <source>No surah has that number or name.</source>
        <translation>لا توجد سورة بهذا الاسم أو الرقم.</translation>
    </message>
</context>
<context>
    <name>Quran1</name>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="24"/>
        <source>Zephyrane</source>
        <translation>Zephyrane</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="26"/>
        <source>    &lt;&lt;  File &gt;&gt;   </source>
        <translation>   &lt;&lt;  الملف &gt;&gt;   </translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="27"/>
        <location filename="../mainwindow/Quran1Captions.cpp" line="41"/>
        <source>Surat(s) Copy</source>
        <translation>نسخ السورة</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="28"/>
        <source>Copy   </source>
        <translation>نسخ   </translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="29"/>
        <location filename="../mainwindow/Quran1Captions.cpp" line="42"/>
        <source>A&apos;ia Copy</source>
        <translation>نسخ الأية</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="30"/>
        <source>A&apos;ia Copy + Explanation Arabic</source>
        <translation>نسخ الأية +     تفسير العربي</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="31"/>
        <source>A&apos;ia Copy + Explanation English</source>
        <translation>نسخ الأية + تفسير الإنجليزي</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="32"/>
        <source>A&apos;ia Copy + Explanation Kurdish</source>
        <translation>نسخ الأية +   تفسير الكُـردي</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="33"/>
        <source>Reset</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="34"/>
        <source>End</source>
        <translation>النهاية </translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="35"/>
        <source>&lt;&lt;Language&gt;&gt;</source>
        <translation>  &lt;&lt;  اللغة  &gt;&gt;  </translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="36"/>
        <source>    &lt;&lt; Help &gt;&gt;   </source>
        <translation>    &lt;&lt;المساعد&gt;&gt;   </translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="37"/>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="38"/>
        <source> Visitation </source>
        <translation> زيارة </translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="39"/>
        <source>Serch</source>
        <translation>البحث</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="40"/>
        <source>The Vire Vozov</source>
        <translation>القرآن الكريم</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="43"/>
        <source>A&apos;ia + All</source>
        <translation>أية + جميع</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="44"/>
        <source>A&apos;ia + Arabic </source>
        <translation>أية + عربي </translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="45"/>
        <source>A&apos;ia + Kurdish</source>
        <translation>أية + كُـردي</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="46"/>
        <source>A&apos;ia + English</source>
        <translation>أية + إنجليزي</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="47"/>
        <source>Arabic Copy</source>
        <translation>نسخ العربي </translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="48"/>
        <source>Kurdish Copy</source>
        <translation>نسخ الكُـردي</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="49"/>
        <source>English Copy</source>
        <translation>نسخ الإنجليزي</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="50"/>
        <location filename="../mainwindow/Quran1Captions.cpp" line="51"/>
        <location filename="../mainwindow/Quran1Captions.cpp" line="52"/>
        <location filename="../mainwindow/Quran1Captions.cpp" line="53"/>
        <source>Bold</source>
        <translation>واضح</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="54"/>
        <source>  A&apos;ia Leg  </source>
        <translation>  قائمة الايات  </translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="55"/>
        <source> Type Place </source>
        <translation> موقع الكتابة </translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="57"/>
        <source>Arabic                The Miasar Explanation</source>
        <translation> عــربي       التفسير الميسر</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="59"/>
        <source>Kurdish                  The Easy Explanation</source>
        <translation> كـُـردي       التفسير السهل</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="61"/>
        <source>English     The Noble Qur&apos;an Explanation</source>
        <translation> إنجليزي       التفسير النبيل‏</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="62"/>
        <source>Leg Zephyrane</source>
        <translation>قائمة Zephyrane</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="63"/>
        <source>Zephyrane</source>
        <comment>verse grid</comment>
        <translation>قائمة Zephyrane</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="64"/>
        <source>A&apos;ia</source>
        <translation>أيـــة</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="65"/>
        <source>Number</source>
        <translation>عـــدد </translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="35"/>
        <source>&lt;&lt;Language&gt;&gt;</source>
        <comment>start-up</comment>
        <translation>  &lt;&lt;  اللغة  &gt;&gt;  </translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="41"/>
        <source>Surat Copy</source>
        <comment>start-up</comment>
        <translation>نسخ سورة</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="47"/>
        <source>Copy Arabic </source>
        <comment>start-up</comment>
        <translation>نسخ العربي </translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="48"/>
        <source>Copy Kurdish</source>
        <comment>start-up</comment>
        <translation>نسخ الكُـردي</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="49"/>
        <source>Copy English</source>
        <comment>start-up</comment>
        <translation>نسخ الإنجليزي</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="56"/>
        <source>Arabic               The Miasar Explanation</source>
        <comment>reset</comment>
        <translation> عــربي       التفسير الميسر</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="58"/>
        <source>Kurdish                The Easy Explanation</source>
        <comment>reset</comment>
        <translation> كـُـردي       التفسير السهل</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="60"/>
        <source>English        The Noble Qur&apos;an Explanation</source>
        <comment>reset</comment>
        <translation> إنجليزي       التفسير النبيل‏</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="76"/>
        <source>Search word</source>
        <translation>كلمة البحث</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="77"/>
        <source>Type a word of a verse; the matching verses are listed below, the Up and Down arrows step through them.</source>
        <translation>اكتب كلمة من آية؛ تظهر الآيات المطابقة في القائمة أدناه، ويتنقل السهمان للأعلى وللأسفل بين النتائج.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="79"/>
        <source>Surah</source>
        <translation>السورة</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="80"/>
        <source>Choose or type the surah to read; its verses are listed below.</source>
        <translation>اختر السورة المراد قراءتها أو اكتب اسمها؛ تظهر آياتها في القائمة أدناه.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="81"/>
        <source>Number of verses</source>
        <translation>عدد الآيات</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="81"/>
        <source>How many verses the chosen surah has.</source>
        <translation>عدد آيات السورة المختارة.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="82"/>
        <source>Verses</source>
        <translation>آيات</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="82"/>
        <source>The unit of the number beside it.</source>
        <translation>وحدة العدد المجاور.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="83"/>
        <source>Search results</source>
        <translation>نتائج البحث</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="84"/>
        <source>The verses that hold the search word; the arrow keys choose the verse the panes show.</source>
        <translation>الآيات التي فيها كلمة البحث؛ تختار مفاتيح الأسهم آية تظهر في مربعات النص.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="86"/>
        <source>Verses of the surah</source>
        <translation>آيات السورة</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="87"/>
        <source>The verses of the chosen surah; the arrow keys choose the verse the panes show.</source>
        <translation>آيات السورة المختارة؛ تختار مفاتيح الأسهم آية تظهر في مربعات النص.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="88"/>
        <source>Verse</source>
        <translation>الآية</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="88"/>
        <source>The chosen verse with its surah and number, to read only.</source>
        <translation>الآية المختارة مع اسم سورتها ورقمها، للقراءة فقط.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="89"/>
        <source>Arabic explanation</source>
        <translation>التفسير العربي</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="90"/>
        <source>The Miasar explanation of the verse in Arabic, to read only.</source>
        <translation>التفسير الميسر للآية بالعربية، للقراءة فقط.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="91"/>
        <source>Kurdish explanation</source>
        <translation>التفسير الكردي</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="92"/>
        <source>The Easy explanation of the verse in Kurdish, to read only.</source>
        <translation>التفسير السهل للآية بالكردية، للقراءة فقط.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="93"/>
        <source>English explanation</source>
        <translation>التفسير الإنجليزي</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="94"/>
        <source>The Noble explanation of the verse in English, to read only.</source>
        <translation>التفسير النبيل للآية بالإنجليزية، للقراءة فقط.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="95"/>
        <source>Verse font</source>
        <translation>خط الآية</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="95"/>
        <source>The font of the verse pane.</source>
        <translation>خط مربع الآية.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="96"/>
        <source>Verse font size</source>
        <translation>حجم خط الآية</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="96"/>
        <source>The letter size of the verse pane.</source>
        <translation>حجم حروف مربع الآية.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="97"/>
        <source>Bold letters in the verse pane.</source>
        <translation>حروف عريضة في مربع الآية.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="98"/>
        <source>Arabic explanation font</source>
        <translation>خط التفسير العربي</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="99"/>
        <source>The font of the Arabic explanation pane.</source>
        <translation>خط مربع التفسير العربي.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="100"/>
        <source>Arabic explanation font size</source>
        <translation>حجم خط التفسير العربي</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="101"/>
        <source>The letter size of the Arabic explanation pane.</source>
        <translation>حجم حروف مربع التفسير العربي.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="102"/>
        <source>Bold letters in the Arabic explanation pane.</source>
        <translation>حروف عريضة في مربع التفسير العربي.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="103"/>
        <source>Kurdish explanation font</source>
        <translation>خط التفسير الكردي</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="104"/>
        <source>The font of the Kurdish explanation pane.</source>
        <translation>خط مربع التفسير الكردي.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="105"/>
        <source>Kurdish explanation font size</source>
        <translation>حجم خط التفسير الكردي</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="106"/>
        <source>The letter size of the Kurdish explanation pane.</source>
        <translation>حجم حروف مربع التفسير الكردي.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="107"/>
        <source>Bold letters in the Kurdish explanation pane.</source>
        <translation>حروف عريضة في مربع التفسير الكردي.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="108"/>
        <source>English explanation font</source>
        <translation>خط التفسير الإنجليزي</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="109"/>
        <source>The font of the English explanation pane.</source>
        <translation>خط مربع التفسير الإنجليزي.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="110"/>
        <source>English explanation font size</source>
        <translation>حجم خط التفسير الإنجليزي</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="111"/>
        <source>The letter size of the English explanation pane.</source>
        <translation>حجم حروف مربع التفسير الإنجليزي.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="112"/>
        <source>Bold letters in the English explanation pane.</source>
        <translation>حروف عريضة في مربع التفسير الإنجليزي.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="116"/>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="117"/>
        <source>Ignore letter forms and vowels</source>
        <translation>تجاهل أشكال الحروف والتشكيل</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="118"/>
        <source>Also find words with attached letters</source>
        <translation>البحث أيضًا عن الكلمات المتصلة بحروف</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Search.cpp" line="41"/>
        <source>Juz %1 · Quarter %2 · Page %3</source>
        <translation>الجزء %1 · ربع الحزب %2 · الصفحة %3</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Search.cpp" line="45"/>
        <source> · Sajda</source>
        <translation> · سجدة</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Search.cpp" line="202"/>
        <source>%1 ignoring letter forms (F8)</source>
        <translation>%1 بتجاهل أشكال الحروف (F8)</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Search.cpp" line="202"/>
        <source>%1 with attached letters (F8)</source>
        <translation>%1 مع الحروف المتصلة (F8)</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="119"/>
        <source>Search the verses</source>
        <translation>البحث في الآيات</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="119"/>
        <source>Search the Arabic explanation</source>
        <translation>البحث في التفسير العربي</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="120"/>
        <source>Search the Kurdish explanation</source>
        <translation>البحث في التفسير الكردي</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="121"/>
        <source>Search the English explanation</source>
        <translation>البحث في التفسير الإنجليزي</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="124"/>
        <location filename="../mainwindow/Quran1Reading.cpp" line="149"/>
        <source>Go to Verse…</source>
        <translation>الانتقال إلى آية…</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Reading.cpp" line="150"/>
        <source>%1 has %2 verses; its last verse is shown.</source>
        <translation>سورة %1 فيها %2 آية؛ عُرضت آخر آية منها.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1.cpp" line="453"/>
        <source>No web browser could be started to open:
%1</source>
        <translation>تعذّر تشغيل متصفح الإنترنت لفتح:
%1</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Theme.cpp" line="49"/>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Theme.cpp" line="50"/>
        <source>Day page</source>
        <translation>صفحة نهارية</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Theme.cpp" line="50"/>
        <source>Night page</source>
        <translation>صفحة ليلية</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Theme.cpp" line="50"/>
        <source>Sepia page</source>
        <translation>صفحة بلون الورق القديم</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Copying.cpp" line="39"/>
        <source>Copy Options…</source>
        <translation>خيارات النسخ…</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Copying.cpp" line="40"/>
        <source>Save Verse as Picture…</source>
        <translation>حفظ الآية صورةً…</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Copying.cpp" line="65"/>
        <source>No verse is shown to make a picture of.</source>
        <translation>لا توجد آية معروضة لتُحفظ صورةً.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Copying.cpp" line="79"/>
        <source>Save Verse as Picture</source>
        <translation>حفظ الآية صورةً</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Copying.cpp" line="80"/>
        <source>PNG pictures (*.png)</source>
        <translation>صور PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Copying.cpp" line="87"/>
        <source>The picture could not be saved to:
%1
%2</source>
        <translation>تعذّر حفظ الصورة في:
%1
%2</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <location filename="../mainwindow/StorageNotice.cpp" line="16"/>
        <source>the file %1 or its folder is read-only</source>
        <translation>الملف ‎%1‎ أو مجلده للقراءة فقط</translation>
    </message>
    <message>
        <location filename="../mainwindow/StorageNotice.cpp" line="18"/>
        <source>the file %1 is in use by another program</source>
        <translation>يستخدم برنامج آخر الملف ‎%1‎</translation>
    </message>
    <message>
        <location filename="../mainwindow/StorageNotice.cpp" line="20"/>
        <source>the disk that holds the file %1 is full</source>
        <translation>القرص الذي يحمل الملف ‎%1‎ ممتلئ</translation>
    </message>
    <message>
        <location filename="../mainwindow/StorageNotice.cpp" line="22"/>
        <source>the file %1 was moved or deleted while Zephyrane was running</source>
        <translation>نُقل الملف ‎%1‎ أو حُذف أثناء عمل البرنامج</translation>
    </message>
    <message>
        <location filename="../mainwindow/StorageNotice.cpp" line="29"/>
        <source>the file %1 cannot be written</source>
        <translation>تتعذّر الكتابة في الملف ‎%1‎</translation>
    </message>
    <message>
        <location filename="../mainwindow/StorageNotice.cpp" line="28"/>
        <source>the file %1 cannot be read</source>
        <translation>تتعذّر قراءة الملف ‎%1‎</translation>
    </message>
    <message>
        <location filename="../mainwindow/StorageNotice.cpp" line="37"/>
        <source>Your settings cannot be saved at the moment: %1.

Your changes stay in effect while Zephyrane runs, and are saved as soon as the file can be written again.</source>
        <translation>لا يمكن حفظ إعداداتك الآن: %1.

تبقى تغييراتك سارية ما دام البرنامج يعمل، وتُحفظ حالما تصبح الكتابة في الملف ممكنة.</translation>
    </message>
    <message>
        <location filename="../mainwindow/StorageNotice.cpp" line="35"/>
        <source>The verses cannot be read at the moment: %1.

They are shown as soon as the file can be read again.</source>
        <translation>لا يمكن قراءة الآيات الآن: %1.

تظهر الآيات حالما تصبح قراءة الملف ممكنة.</translation>
    </message>
</context>
<context>
    <name>Surat1</name>
    <message>
        <location filename="../copying/Surat1.cpp" line="365"/>
        <source>Surat(s) Copy List</source>
        <translation>قائمة النسخ القران الكريم</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="366"/>
        <source>Surat Copy</source>
        <translation>النسخ السورة</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="367"/>
        <source>A&apos;ia Copy Options</source>
        <translation>خيارات النسخ الأيات</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="368"/>
        <source>Line</source>
        <translation>سطر</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="369"/>
        <source>Arabic Explanation</source>
        <translation>تفسير عربي</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="370"/>
        <source>Kurdish Explanation</source>
        <translation>تفسير كردي</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="371"/>
        <source>English Explanation</source>
        <translation>تفسير إنجليزي</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="372"/>
        <source>Select All</source>
        <translation>تحديد جميع</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="373"/>
        <source>For</source>
        <translation> &lt;:: مــن</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="374"/>
        <source>To</source>
        <translation> &lt;:: إلــى</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="375"/>
        <source>Start For Copy</source>
        <translation>البدء النسخ</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="376"/>
        <source>Stop</source>
        <translation>وقف</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="377"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="378"/>
        <source>First surah</source>
        <translation>السورة الأولى</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="378"/>
        <source>The surah the copy begins with.</source>
        <translation>السورة التي يبدأ منها النسخ.</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="379"/>
        <source>First verse</source>
        <translation>الآية الأولى</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="379"/>
        <source>The verse of the first surah the copy begins with.</source>
        <translation>الآية من السورة الأولى التي يبدأ منها النسخ.</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="380"/>
        <source>Last surah</source>
        <translation>السورة الأخيرة</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="380"/>
        <source>The surah the copy ends with.</source>
        <translation>السورة التي ينتهي بها النسخ.</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="381"/>
        <source>Last verse</source>
        <translation>الآية الأخيرة</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="381"/>
        <source>The verse of the last surah the copy ends with.</source>
        <translation>الآية من السورة الأخيرة التي ينتهي بها النسخ.</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="382"/>
        <source>Copy progress</source>
        <translation>تقدم النسخ</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="382"/>
        <source>How much of the chosen verses is copied, in percent.</source>
        <translation>ما نُسخ من الآيات المختارة، بالنسبة المئوية.</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="383"/>
        <source>Previous verse</source>
        <translation>الآية السابقة</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="383"/>
        <source>Shows the verse before in the main window.</source>
        <translation>يعرض الآية السابقة في النافذة الرئيسية.</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="384"/>
        <source>Next verse</source>
        <translation>الآية التالية</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="384"/>
        <source>Shows the next verse in the main window.</source>
        <translation>يعرض الآية التالية في النافذة الرئيسية.</translation>
    </message>
</context>
<context>
    <name>VersePictureDialog</name>
    <message>
        <location filename="../copying/VersePictureDialog.cpp" line="17"/>
        <source>With the Arabic explanation</source>
        <translation>مع التفسير العربي</translation>
    </message>
    <message>
        <location filename="../copying/VersePictureDialog.cpp" line="18"/>
        <source>With the Kurdish explanation</source>
        <translation>مع التفسير الكردي</translation>
    </message>
    <message>
        <location filename="../copying/VersePictureDialog.cpp" line="19"/>
        <source>With the English explanation</source>
        <translation>مع التفسير الإنجليزي</translation>
    </message>
    <message>
        <location filename="../copying/VersePictureDialog.cpp" line="21"/>
        <source>Save Verse as Picture</source>
        <translation>حفظ الآية صورةً</translation>
    </message>
    <message>
        <location filename="../copying/VersePictureDialog.cpp" line="30"/>
        <source> px</source>
        <translation> بكسل</translation>
    </message>
    <message>
        <location filename="../copying/VersePictureDialog.cpp" line="31"/>
        <source>Width of the picture in pixels</source>
        <translation>عرض الصورة بالبكسل</translation>
    </message>
    <message>
        <location filename="../copying/VersePictureDialog.cpp" line="34"/>
        <source>Save…</source>
        <translation>حفظ…</translation>
    </message>
    <message>
        <location filename="../copying/VersePictureDialog.cpp" line="35"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../copying/VersePictureDialog.cpp" line="40"/>
        <source>Width:</source>
        <translation>العرض:</translation>
    </message>
</context>
</TS>
