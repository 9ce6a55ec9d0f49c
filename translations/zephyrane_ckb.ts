<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ku_IQ" sourcelanguage="en">
<context>
    <name>CopyOptionsDialog</name>
    <message>
        <location filename="../copying/CopyOptionsDialog.cpp" line="27"/>
        <source>With vowel marks</source>
        <translation>لەگەڵ نیشانەکانی بزوێن</translation>
    </message>
    <message>
        <location filename="../copying/CopyOptionsDialog.cpp" line="30"/>
        <source>Ornate brackets ﴾ ﴿ around the verse</source>
        <translation>ئایەت لەناو کەوانەی نەخشێنراو ﴿ ﴾</translation>
    </message>
    <message>
        <location filename="../copying/CopyOptionsDialog.cpp" line="32"/>
        <source>Copy Options</source>
        <translation>هەڵبژاردەکانی لەبەرگرتنەوە</translation>
    </message>
    <message>
        <location filename="../copying/CopyOptionsDialog.cpp" line="40"/>
        <source>As the verse pane shows it (البقرة 255)</source>
        <translation>وەک لە خانەی ئایەتدا دیارە (البقرة 255)</translation>
    </message>
    <message>
        <location filename="../copying/CopyOptionsDialog.cpp" line="40"/>
        <source>As numbers (2:255)</source>
        <translation>بە ژمارە (2:255)</translation>
    </message>
    <message>
        <location filename="../copying/CopyOptionsDialog.cpp" line="41"/>
        <source>Surah name and numbers (Al-Baqarah 2:255)</source>
        <translation>ناوی سوورەت و ژمارەکان (البقرة ٢:٢٥٥)</translation>
    </message>
    <message>
        <location filename="../copying/CopyOptionsDialog.cpp" line="42"/>
        <source>Western (0123)</source>
        <translation>ڕۆژئاوایی (0123)</translation>
    </message>
    <message>
        <location filename="../copying/CopyOptionsDialog.cpp" line="42"/>
        <source>Arabic-Indic (٠١٢٣)</source>
        <translation>عەرەبی-هیندی (٠١٢٣)</translation>
    </message>
    <message>
        <location filename="../copying/CopyOptionsDialog.cpp" line="49"/>
        <source>OK</source>
        <translation>باشە</translation>
    </message>
    <message>
        <location filename="../copying/CopyOptionsDialog.cpp" line="50"/>
        <source>Cancel</source>
        <translation>وازهێنان</translation>
    </message>
    <message>
        <location filename="../copying/CopyOptionsDialog.cpp" line="56"/>
        <source>Reference:</source>
        <translation>سەرچاوەی ئایەت:</translation>
    </message>
    <message>
        <location filename="../copying/CopyOptionsDialog.cpp" line="57"/>
        <source>Digits of the reference:</source>
        <translation>ژمارەکانی سەرچاوە:</translation>
    </message>
</context>
<context>
    <name>GoToVerseDialog</name>
    <message>
        <location filename="../mainwindow/GoToVerseDialog.cpp" line="22"/>
        <source>Go to Verse…</source>
        <translation>چوون بۆ ئایەت…</translation>
    </message>
    <message>
        <location filename="../mainwindow/GoToVerseDialog.cpp" line="37"/>
        <source>Verse:</source>
        <translation>ئایەت:</translation>
    </message>
    <message>
        <location filename="../mainwindow/GoToVerseDialog.cpp" line="30"/>
        <source>Go</source>
        <translation>بڕۆ</translation>
    </message>
    <message>
        <location filename="../mainwindow/GoToVerseDialog.cpp" line="31"/>
        <source>Cancel</source>
        <translation>وازهێنان</translation>
    </message>
    <message>
        <location filename="../mainwindow/GoToVerseDialog.cpp" line="36"/>
        <source>Surah (number or name), or juz N or page N:</source>
        <translation>سوورەت (ژمارە یان ناو)، یان بەش N یان لاپەڕە N:</translation>
    </message>
    <message>
        <location filename="../mainwindow/GoToVerseDialog.cpp" line="59"/>
        <source>No surah has that number or name.</source>
        <translation>هیچ سوورەتێک بەو ژمارە یان ناوە نییە.</translation>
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
        <translation>   &lt;&lt;  مه‌له‌ف &gt;&gt;   </translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="27"/>
        <location filename="../mainwindow/Quran1Captions.cpp" line="41"/>
        <source>Surat(s) Copy</source>
        <translation>كَرتنه‌وه‌ى سوره‌ته‌كان</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="28"/>
        <source>Copy   </source>
        <translation>وه‌ركَرتن   </translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="29"/>
        <location filename="../mainwindow/Quran1Captions.cpp" line="42"/>
        <source>A&apos;ia Copy</source>
        <translation>كَرتنه‌وه‌ى ئايه‌ت</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="30"/>
        <source>A&apos;ia Copy + Explanation Arabic</source>
        <translation>كَرتنه‌وه‌ى ئايه‌ت +    ته‌فسيرى عه‌ره‌ى</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="31"/>
        <source>A&apos;ia Copy + Explanation English</source>
        <translation>كَرتنه‌وه‌ى ئايه‌ت + ته‌فسيرى ئينكَليزى</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="32"/>
        <source>A&apos;ia Copy + Explanation Kurdish</source>
        <translation>كَرتنه‌وه‌ى ئايه‌ت +    ته‌فسيرى كوردى</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="33"/>
        <source>Reset</source>
        <translation>كَه‌رانه‌وه</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="34"/>
        <source>End</source>
        <translation>كوتايى</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="35"/>
        <source>&lt;&lt;Language&gt;&gt;</source>
        <translation>   &lt;&lt;  زمان  &gt;&gt;   </translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="36"/>
        <source>    &lt;&lt; Help &gt;&gt;   </source>
        <translation>    &lt;&lt;يارمه‌تى&gt;&gt;   </translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="37"/>
        <source>About</source>
        <translation>ده‌رباره</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="38"/>
        <source> Visitation </source>
        <translation> سه‌ردانى </translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="39"/>
        <source>Serch</source>
        <translation>گه‌روكى</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="40"/>
        <source>The Vire Vozov</source>
        <translation>قورئانى پيروز</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="43"/>
        <source>A&apos;ia + All</source>
        <translation>ئايه‌ت + هه‌موو</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="44"/>
        <source>A&apos;ia + Arabic </source>
        <translation>ئايه‌ت + عه‌ره‌بى </translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="45"/>
        <source>A&apos;ia + Kurdish</source>
        <translation>ئايه‌ت + كوردى</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="46"/>
        <source>A&apos;ia + English</source>
        <translation>ئايه‌ت + ئينكَليزى</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="47"/>
        <source>Arabic Copy</source>
        <translation>كَرتنه‌وه‌ى عه‌ره‌بى </translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="48"/>
        <source>Kurdish Copy</source>
        <translation>كَرتنه‌وه‌ى كوردى</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="49"/>
        <source>English Copy</source>
        <translation>كَرتنه‌وه‌ى ئينكَليزى</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="50"/>
        <location filename="../mainwindow/Quran1Captions.cpp" line="51"/>
        <location filename="../mainwindow/Quran1Captions.cpp" line="52"/>
        <location filename="../mainwindow/Quran1Captions.cpp" line="53"/>
        <source>Bold</source>
        <translation>ئه‌ستور</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="54"/>
        <source>  A&apos;ia Leg  </source>
        <translation>  چوار چيوه‌ى ئايه‌ت  </translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="55"/>
        <source> Type Place </source>
        <translation>  شوينى نووسين  </translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="57"/>
        <source>Arabic                The Miasar Explanation</source>
        <translation>عه‌ره‌بى       ته‌فسيرى ميه‌سسه‌ر</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="59"/>
        <source>Kurdish                  The Easy Explanation</source>
        <translation> كوردى                 ته‌فسيرى ئاسان</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="61"/>
        <source>English     The Noble Qur&apos;an Explanation</source>
        <translation>ئينكَليزى                  ته‌فسيرى چاك</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="62"/>
        <source>Leg Zephyrane</source>
        <translation>كليشه‌ى Zephyrane</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="63"/>
        <source>Zephyrane</source>
        <comment>verse grid</comment>
        <translation>كليشه‌ى Zephyrane</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="64"/>
        <source>A&apos;ia</source>
        <translation>ئايه‌ت</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="65"/>
        <source>Number</source>
        <translation>ژمــاره</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="35"/>
        <source>&lt;&lt;Language&gt;&gt;</source>
        <comment>start-up</comment>
        <translation>  &lt;&lt;  زمان  &gt;&gt;  </translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="41"/>
        <source>Surat Copy</source>
        <comment>start-up</comment>
        <translation>كَرتنه‌وه‌ى سوره‌ته‌كان</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="47"/>
        <source>Copy Arabic </source>
        <comment>start-up</comment>
        <translation>كَرتنه‌وه‌ى عه‌ره‌بى </translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="48"/>
        <source>Copy Kurdish</source>
        <comment>start-up</comment>
        <translation>كَرتنه‌وه‌ى كوردى</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="49"/>
        <source>Copy English</source>
        <comment>start-up</comment>
        <translation>كَرتنه‌وه‌ى ئينكَليزى</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="56"/>
        <source>Arabic               The Miasar Explanation</source>
        <comment>reset</comment>
        <translation>عه‌ره‌بى       ته‌فسيرى ميه‌سسه‌ر</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="58"/>
        <source>Kurdish                The Easy Explanation</source>
        <comment>reset</comment>
        <translation> كوردى                 ته‌فسيرى ئاسان</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="60"/>
        <source>English        The Noble Qur&apos;an Explanation</source>
        <comment>reset</comment>
        <translation>ئينكَليزى                  ته‌فسيرى چاك</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="76"/>
        <source>Search word</source>
        <translation>وشەی گەڕان</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="77"/>
        <source>Type a word of a verse; the matching verses are listed below, the Up and Down arrows step through them.</source>
        <translation>وشەیەک لە ئایەتێک بنووسە؛ ئایەتە گونجاوەکان لە لیستەکەی خوارەوە دەردەکەون و تیرەکانی سەرەوە و خوارەوە لە نێوانیاندا دەگوازنەوە.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="79"/>
        <source>Surah</source>
        <translation>سوورەت</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="80"/>
        <source>Choose or type the surah to read; its verses are listed below.</source>
        <translation>ئەو سوورەتەی دەتەوێت بیخوێنیتەوە هەڵبژێرە یان ناوەکەی بنووسە؛ ئایەتەکانی لە لیستەکەی خوارەوە دەردەکەون.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="81"/>
        <source>Number of verses</source>
        <translation>ژمارەی ئایەتەکان</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="81"/>
        <source>How many verses the chosen surah has.</source>
        <translation>ژمارەی ئایەتەکانی سوورەتی هەڵبژێردراو.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="82"/>
        <source>Verses</source>
        <translation>ئایەت</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="82"/>
        <source>The unit of the number beside it.</source>
        <translation>یەکەی ژمارەکەی تەنیشتی.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="83"/>
        <source>Search results</source>
        <translation>ئەنجامەکانی گەڕان</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="84"/>
        <source>The verses that hold the search word; the arrow keys choose the verse the panes show.</source>
        <translation>ئەو ئایەتانەی وشەی گەڕانیان تێدایە؛ کلیلەکانی تیر ئەو ئایەتە هەڵدەبژێرن کە چوارچێوەکانی دەق پیشانی دەدەن.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="86"/>
        <source>Verses of the surah</source>
        <translation>ئایەتەکانی سوورەت</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="87"/>
        <source>The verses of the chosen surah; the arrow keys choose the verse the panes show.</source>
        <translation>ئایەتەکانی سوورەتی هەڵبژێردراو؛ کلیلەکانی تیر ئەو ئایەتە هەڵدەبژێرن کە چوارچێوەکانی دەق پیشانی دەدەن.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="88"/>
        <source>Verse</source>
        <translation>ئایەت</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="88"/>
        <source>The chosen verse with its surah and number, to read only.</source>
        <translation>ئایەتی هەڵبژێردراو لەگەڵ ناوی سوورەتەکەی و ژمارەکەی، تەنها بۆ خوێندنەوە.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="89"/>
        <source>Arabic explanation</source>
        <translation>تەفسیری عەرەبی</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="90"/>
        <source>The Miasar explanation of the verse in Arabic, to read only.</source>
        <translation>تەفسیری میەسسەری ئایەتەکە بە عەرەبی، تەنها بۆ خوێندنەوە.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="91"/>
        <source>Kurdish explanation</source>
        <translation>تەفسیری کوردی</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="92"/>
        <source>The Easy explanation of the verse in Kurdish, to read only.</source>
        <translation>تەفسیری ئاسانی ئایەتەکە بە کوردی، تەنها بۆ خوێندنەوە.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="93"/>
        <source>English explanation</source>
        <translation>تەفسیری ئینگلیزی</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="94"/>
        <source>The Noble explanation of the verse in English, to read only.</source>
        <translation>تەفسیری چاکی ئایەتەکە بە ئینگلیزی، تەنها بۆ خوێندنەوە.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="95"/>
        <source>Verse font</source>
        <translation>فۆنتی ئایەت</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="95"/>
        <source>The font of the verse pane.</source>
        <translation>فۆنتی چوارچێوەی ئایەت.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="96"/>
        <source>Verse font size</source>
        <translation>قەبارەی فۆنتی ئایەت</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="96"/>
        <source>The letter size of the verse pane.</source>
        <translation>قەبارەی پیتەکانی چوارچێوەی ئایەت.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="97"/>
        <source>Bold letters in the verse pane.</source>
        <translation>پیتی ئەستوور لە چوارچێوەی ئایەت.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="98"/>
        <source>Arabic explanation font</source>
        <translation>فۆنتی تەفسیری عەرەبی</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="99"/>
        <source>The font of the Arabic explanation pane.</source>
        <translation>فۆنتی چوارچێوەی تەفسیری عەرەبی.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="100"/>
        <source>Arabic explanation font size</source>
        <translation>قەبارەی فۆنتی تەفسیری عەرەبی</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="101"/>
        <source>The letter size of the Arabic explanation pane.</source>
        <translation>قەبارەی پیتەکانی چوارچێوەی تەفسیری عەرەبی.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="102"/>
        <source>Bold letters in the Arabic explanation pane.</source>
        <translation>پیتی ئەستوور لە چوارچێوەی تەفسیری عەرەبی.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="103"/>
        <source>Kurdish explanation font</source>
        <translation>فۆنتی تەفسیری کوردی</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="104"/>
        <source>The font of the Kurdish explanation pane.</source>
        <translation>فۆنتی چوارچێوەی تەفسیری کوردی.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="105"/>
        <source>Kurdish explanation font size</source>
        <translation>قەبارەی فۆنتی تەفسیری کوردی</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="106"/>
        <source>The letter size of the Kurdish explanation pane.</source>
        <translation>قەبارەی پیتەکانی چوارچێوەی تەفسیری کوردی.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="107"/>
        <source>Bold letters in the Kurdish explanation pane.</source>
        <translation>پیتی ئەستوور لە چوارچێوەی تەفسیری کوردی.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="108"/>
        <source>English explanation font</source>
        <translation>فۆنتی تەفسیری ئینگلیزی</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="109"/>
        <source>The font of the English explanation pane.</source>
        <translation>فۆنتی چوارچێوەی تەفسیری ئینگلیزی.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="110"/>
        <source>English explanation font size</source>
        <translation>قەبارەی فۆنتی تەفسیری ئینگلیزی</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="111"/>
        <source>The letter size of the English explanation pane.</source>
        <translation>قەبارەی پیتەکانی چوارچێوەی تەفسیری ئینگلیزی.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="112"/>
        <source>Bold letters in the English explanation pane.</source>
        <translation>پیتی ئەستوور لە چوارچێوەی تەفسیری ئینگلیزی.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="116"/>
        <source>Search</source>
        <translation>گەڕان</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="117"/>
        <source>Ignore letter forms and vowels</source>
        <translation>پشتگوێخستنی شێوەی پیت و بزوێن</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="118"/>
        <source>Also find words with attached letters</source>
        <translation>دۆزینەوەی وشەکان بە پیتی لکاوەوە</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Search.cpp" line="41"/>
        <source>Juz %1 · Quarter %2 · Page %3</source>
        <translation>بەشی %1 · چارەکی %2 · لاپەڕەی %3</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Search.cpp" line="45"/>
        <source> · Sajda</source>
        <translation> · سوجدە</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Search.cpp" line="202"/>
        <source>%1 ignoring letter forms (F8)</source>
        <translation>%1 بە پشتگوێخستنی شێوەی پیت (F8)</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Search.cpp" line="202"/>
        <source>%1 with attached letters (F8)</source>
        <translation>%1 بە پیتی لکاوەوە (F8)</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="119"/>
        <source>Search the verses</source>
        <translation>گەڕان لە ئایەتەکاندا</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="119"/>
        <source>Search the Arabic explanation</source>
        <translation>گەڕان لە تەفسیری عەرەبیدا</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="120"/>
        <source>Search the Kurdish explanation</source>
        <translation>گەڕان لە تەفسیری کوردیدا</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="121"/>
        <source>Search the English explanation</source>
        <translation>گەڕان لە تەفسیری ئینگلیزیدا</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Captions.cpp" line="124"/>
        <location filename="../mainwindow/Quran1Reading.cpp" line="149"/>
        <source>Go to Verse…</source>
        <translation>چوون بۆ ئایەت…</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Reading.cpp" line="150"/>
        <source>%1 has %2 verses; its last verse is shown.</source>
        <translation>سوورەتی %1 %2 ئایەتی هەیە؛ دوا ئایەتی پیشان دراوە.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1.cpp" line="453"/>
        <source>No web browser could be started to open:
%1</source>
        <translation>نەتوانرا هیچ وێبگەڕێک بکرێتەوە بۆ کردنەوەی:
%1</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Theme.cpp" line="49"/>
        <source>View</source>
        <translation>پیشاندان</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Theme.cpp" line="50"/>
        <source>Day page</source>
        <translation>پەڕەی ڕۆژ</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Theme.cpp" line="50"/>
        <source>Night page</source>
        <translation>پەڕەی شەو</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Theme.cpp" line="50"/>
        <source>Sepia page</source>
        <translation>پەڕەی ڕەنگی کاغەزی کۆن</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Copying.cpp" line="39"/>
        <source>Copy Options…</source>
        <translation>هەڵبژاردەکانی لەبەرگرتنەوە…</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Copying.cpp" line="40"/>
        <source>Save Verse as Picture…</source>
        <translation>پاشەکەوتکردنی ئایەت وەک وێنە…</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Copying.cpp" line="65"/>
        <source>No verse is shown to make a picture of.</source>
        <translation>هیچ ئایەتێک نیشان نەدراوە تا بکرێت بە وێنە.</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Copying.cpp" line="79"/>
        <source>Save Verse as Picture</source>
        <translation>پاشەکەوتکردنی ئایەت وەک وێنە</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Copying.cpp" line="80"/>
        <source>PNG pictures (*.png)</source>
        <translation>وێنەی PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../mainwindow/Quran1Copying.cpp" line="87"/>
        <source>The picture could not be saved to:
%1
%2</source>
        <translation>نەتوانرا وێنەکە پاشەکەوت بکرێت لە:
%1
%2</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <location filename="../mainwindow/StorageNotice.cpp" line="16"/>
        <source>the file %1 or its folder is read-only</source>
        <translation>فایلی ‎%1‎ یان بوخچەکەی تەنها بۆ خوێندنەوەیە</translation>
    </message>
    <message>
        <location filename="../mainwindow/StorageNotice.cpp" line="18"/>
        <source>the file %1 is in use by another program</source>
        <translation>بەرنامەیەکی تر فایلی ‎%1‎ بەکاردەهێنێت</translation>
    </message>
    <message>
        <location filename="../mainwindow/StorageNotice.cpp" line="20"/>
        <source>the disk that holds the file %1 is full</source>
        <translation>ئەو دیسکەی فایلی ‎%1‎ لەسەرە پڕە</translation>
    </message>
    <message>
        <location filename="../mainwindow/StorageNotice.cpp" line="22"/>
        <source>the file %1 was moved or deleted while Zephyrane was running</source>
        <translation>فایلی ‎%1‎ لە کاتی کارکردنی بەرنامەکەدا گوازرایەوە یان سڕایەوە</translation>
    </message>
    <message>
        <location filename="../mainwindow/StorageNotice.cpp" line="29"/>
        <source>the file %1 cannot be written</source>
        <translation>ناتوانرێت لە فایلی ‎%1‎ بنووسرێت</translation>
    </message>
    <message>
        <location filename="../mainwindow/StorageNotice.cpp" line="28"/>
        <source>the file %1 cannot be read</source>
        <translation>ناتوانرێت فایلی ‎%1‎ بخوێنرێتەوە</translation>
    </message>
    <message>
        <location filename="../mainwindow/StorageNotice.cpp" line="37"/>
        <source>Your settings cannot be saved at the moment: %1.

Your changes stay in effect while Zephyrane runs, and are saved as soon as the file can be written again.</source>
        <translation>ئێستا ناتوانرێت ڕێکخستنەکانت پاشەکەوت بکرێن: %1.

گۆڕانکارییەکانت تا بەرنامەکە کار بکات دەمێننەوە، و هەر کە نووسین لە فایلەکەدا بکرێت پاشەکەوت دەکرێن.</translation>
    </message>
    <message>
        <location filename="../mainwindow/StorageNotice.cpp" line="35"/>
        <source>The verses cannot be read at the moment: %1.

They are shown as soon as the file can be read again.</source>
        <translation>ئێستا ناتوانرێت ئایەتەکان بخوێنرێنەوە: %1.

هەر کە خوێندنەوەی فایلەکە بکرێت ئایەتەکان دەردەکەون.</translation>
    </message>
</context>
<context>
    <name>Surat1</name>
    <message>
        <location filename="../copying/Surat1.cpp" line="365"/>
        <source>Surat(s) Copy List</source>
        <translation>كليشه ى كَرتنه وه ى قورئانى بٍروز</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="366"/>
        <source>Surat Copy</source>
        <translation>كَرتنه‌وه‌ى سوره‌ته‌كان</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="367"/>
        <source>A&apos;ia Copy Options</source>
        <translation>هه‌لبژاردنه‌كانى كَرتنه‌وه‌ى ئايه‌ته‌كان</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="368"/>
        <source>Line</source>
        <translation>ديّـر</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="369"/>
        <source>Arabic Explanation</source>
        <translation>ته‌فسيرى عه‌ربى</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="370"/>
        <source>Kurdish Explanation</source>
        <translation>ته‌فسيرى كوردى</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="371"/>
        <source>English Explanation</source>
        <translation>ته‌فسيرى ئنكَليزى</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="372"/>
        <source>Select All</source>
        <translation>نيشانكردنى كَشتى</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="373"/>
        <source>For</source>
        <translation> &lt;:: لــه</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="374"/>
        <source>To</source>
        <translation> &lt;:: تــا</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="375"/>
        <source>Start For Copy</source>
        <translation>ده‌ستپيبكه كَرتنه‌وه</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="376"/>
        <source>Stop</source>
        <translation>وه‌ستان</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="377"/>
        <source>Cancel</source>
        <translation>وازهينان</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="378"/>
        <source>First surah</source>
        <translation>یەکەم سوورەت</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="378"/>
        <source>The surah the copy begins with.</source>
        <translation>ئەو سوورەتەی لەبەرگرتنەوە لێیەوە دەست پێدەکات.</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="379"/>
        <source>First verse</source>
        <translation>یەکەم ئایەت</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="379"/>
        <source>The verse of the first surah the copy begins with.</source>
        <translation>ئەو ئایەتەی یەکەم سوورەت کە لەبەرگرتنەوە لێیەوە دەست پێدەکات.</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="380"/>
        <source>Last surah</source>
        <translation>دوایین سوورەت</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="380"/>
        <source>The surah the copy ends with.</source>
        <translation>ئەو سوورەتەی لەبەرگرتنەوە پێی کۆتایی دێت.</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="381"/>
        <source>Last verse</source>
        <translation>دوایین ئایەت</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="381"/>
        <source>The verse of the last surah the copy ends with.</source>
        <translation>ئەو ئایەتەی دوایین سوورەت کە لەبەرگرتنەوە پێی کۆتایی دێت.</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="382"/>
        <source>Copy progress</source>
        <translation>ڕەوتی لەبەرگرتنەوە</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="382"/>
        <source>How much of the chosen verses is copied, in percent.</source>
        <translation>چەندی ئایەتە هەڵبژێردراوەکان لەبەرگیراونەتەوە، بە سەدی.</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="383"/>
        <source>Previous verse</source>
        <translation>ئایەتی پێشوو</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="383"/>
        <source>Shows the verse before in the main window.</source>
        <translation>ئایەتی پێشوو لە پەنجەرەی سەرەکیدا پیشان دەدات.</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="384"/>
        <source>Next verse</source>
        <translation>ئایەتی دواتر</translation>
    </message>
    <message>
        <location filename="../copying/Surat1.cpp" line="384"/>
        <source>Shows the next verse in the main window.</source>
        <translation>ئایەتی دواتر لە پەنجەرەی سەرەکیدا پیشان دەدات.</translation>
    </message>
</context>
<context>
    <name>VersePictureDialog</name>
    <message>
        <location filename="../copying/VersePictureDialog.cpp" line="17"/>
        <source>With the Arabic explanation</source>
        <translation>لەگەڵ تەفسیری عەرەبی</translation>
    </message>
    <message>
        <location filename="../copying/VersePictureDialog.cpp" line="18"/>
        <source>With the Kurdish explanation</source>
        <translation>لەگەڵ تەفسیری کوردی</translation>
    </message>
    <message>
        <location filename="../copying/VersePictureDialog.cpp" line="19"/>
        <source>With the English explanation</source>
        <translation>لەگەڵ تەفسیری ئینگلیزی</translation>
    </message>
    <message>
        <location filename="../copying/VersePictureDialog.cpp" line="21"/>
        <source>Save Verse as Picture</source>
        <translation>پاشەکەوتکردنی ئایەت وەک وێنە</translation>
    </message>
    <message>
        <location filename="../copying/VersePictureDialog.cpp" line="30"/>
        <source> px</source>
        <translation> پیکسڵ</translation>
    </message>
    <message>
        <location filename="../copying/VersePictureDialog.cpp" line="31"/>
        <source>Width of the picture in pixels</source>
        <translation>پانی وێنە بە پیکسڵ</translation>
    </message>
    <message>
        <location filename="../copying/VersePictureDialog.cpp" line="34"/>
        <source>Save…</source>
        <translation>پاشەکەوتکردن…</translation>
    </message>
    <message>
        <location filename="../copying/VersePictureDialog.cpp" line="35"/>
        <source>Cancel</source>
        <translation>وازهێنان</translation>
    </message>
    <message>
        <location filename="../copying/VersePictureDialog.cpp" line="40"/>
        <source>Width:</source>
        <translation>پانی:</translation>
    </message>
</context>
</TS>
