<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ckb" sourcelanguage="en">
    <context>
        <name>GoToVerseDialog</name>
        <message>
            <source>Go to Verse…</source>
            <translation>چوون بۆ ئایەت…</translation>
        </message>
        <message>
            <source>Surah (number or name):</source>
            <translation>سوورەت (ژمارە یان ناو):</translation>
        </message>
        <message>
            <source>Verse:</source>
            <translation>ئایەت:</translation>
        </message>
        <message>
            <source>Go</source>
            <translation>بڕۆ</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>وازهێنان</translation>
        </message>
        <message>
            <source>No surah has that number or name.</source>
            <translation>هیچ سوورەتێک بەو ژمارە یان ناوە نییە.</translation>
        </message>
    </context>
    <context>
        <name>Quran1</name>
        <message>
            <source>Zephyrane</source>
            <translation>Zephyrane</translation>
        </message>
        <message>
            <source>    &lt;&lt;  File &gt;&gt;   </source>
            <translation>   &lt;&lt;  مه‌له‌ف &gt;&gt;   </translation>
        </message>
        <message>
            <source>Surat(s) Copy</source>
            <translation>كَرتنه‌وه‌ى سوره‌ته‌كان</translation>
        </message>
        <message>
            <source>Copy   </source>
            <translation>وه‌ركَرتن   </translation>
        </message>
        <message>
            <source>A'ia Copy</source>
            <translation>كَرتنه‌وه‌ى ئايه‌ت</translation>
        </message>
        <message>
            <source>A'ia Copy + Explanation Arabic</source>
            <translation>كَرتنه‌وه‌ى ئايه‌ت +    ته‌فسيرى عه‌ره‌ى</translation>
        </message>
        <message>
            <source>A'ia Copy + Explanation English</source>
            <translation>كَرتنه‌وه‌ى ئايه‌ت + ته‌فسيرى ئينكَليزى</translation>
        </message>
        <message>
            <source>A'ia Copy + Explanation Kurdish</source>
            <translation>كَرتنه‌وه‌ى ئايه‌ت +    ته‌فسيرى كوردى</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>كَه‌رانه‌وه</translation>
        </message>
        <message>
            <source>End</source>
            <translation>كوتايى</translation>
        </message>
        <message>
            <source>&lt;&lt;Language&gt;&gt;</source>
            <translation>   &lt;&lt;  زمان  &gt;&gt;   </translation>
        </message>
        <message>
            <source>    &lt;&lt; Help &gt;&gt;   </source>
            <translation>    &lt;&lt;يارمه‌تى&gt;&gt;   </translation>
        </message>
        <message>
            <source>About</source>
            <translation>ده‌رباره</translation>
        </message>
        <message>
            <source> Visitation </source>
            <translation> سه‌ردانى </translation>
        </message>
        <message>
            <source>Serch</source>
            <translation>گه‌روكى</translation>
        </message>
        <message>
            <source>The Vire Vozov</source>
            <translation>قورئانى پيروز</translation>
        </message>
        <message>
            <source>A'ia + All</source>
            <translation>ئايه‌ت + هه‌موو</translation>
        </message>
        <message>
            <source>A'ia + Arabic </source>
            <translation>ئايه‌ت + عه‌ره‌بى </translation>
        </message>
        <message>
            <source>A'ia + Kurdish</source>
            <translation>ئايه‌ت + كوردى</translation>
        </message>
        <message>
            <source>A'ia + English</source>
            <translation>ئايه‌ت + ئينكَليزى</translation>
        </message>
        <message>
            <source>Arabic Copy</source>
            <translation>كَرتنه‌وه‌ى عه‌ره‌بى </translation>
        </message>
        <message>
            <source>Kurdish Copy</source>
            <translation>كَرتنه‌وه‌ى كوردى</translation>
        </message>
        <message>
            <source>English Copy</source>
            <translation>كَرتنه‌وه‌ى ئينكَليزى</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>ئه‌ستور</translation>
        </message>
        <message>
            <source>  A'ia Leg  </source>
            <translation>  چوار چيوه‌ى ئايه‌ت  </translation>
        </message>
        <message>
            <source> Type Place </source>
            <translation>  شوينى نووسين  </translation>
        </message>
        <message>
            <source>Arabic                The Miasar Explanation</source>
            <translation>عه‌ره‌بى       ته‌فسيرى ميه‌سسه‌ر</translation>
        </message>
        <message>
            <source>Kurdish                  The Easy Explanation</source>
            <translation> كوردى                 ته‌فسيرى ئاسان</translation>
        </message>
        <message>
            <source>English     The Noble Qur'an Explanation</source>
            <translation>ئينكَليزى                  ته‌فسيرى چاك</translation>
        </message>
        <message>
            <source>Leg Zephyrane</source>
            <translation>كليشه‌ى Zephyrane</translation>
        </message>
        <message>
            <source>Zephyrane</source>
            <comment>verse grid</comment>
            <translation>كليشه‌ى Zephyrane</translation>
        </message>
        <message>
            <source>A'ia</source>
            <translation>ئايه‌ت</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>ژمــاره</translation>
        </message>
        <message>
            <source>&lt;&lt;Language&gt;&gt;</source>
            <comment>start-up</comment>
            <translation>  &lt;&lt;  زمان  &gt;&gt;  </translation>
        </message>
        <message>
            <source>Surat Copy</source>
            <comment>start-up</comment>
            <translation>كَرتنه‌وه‌ى سوره‌ته‌كان</translation>
        </message>
        <message>
            <source>Copy Arabic </source>
            <comment>start-up</comment>
            <translation>كَرتنه‌وه‌ى عه‌ره‌بى </translation>
        </message>
        <message>
            <source>Copy Kurdish</source>
            <comment>start-up</comment>
            <translation>كَرتنه‌وه‌ى كوردى</translation>
        </message>
        <message>
            <source>Copy English</source>
            <comment>start-up</comment>
            <translation>كَرتنه‌وه‌ى ئينكَليزى</translation>
        </message>
        <message>
            <source>Arabic               The Miasar Explanation</source>
            <comment>reset</comment>
            <translation>عه‌ره‌بى       ته‌فسيرى ميه‌سسه‌ر</translation>
        </message>
        <message>
            <source>Kurdish                The Easy Explanation</source>
            <comment>reset</comment>
            <translation> كوردى                 ته‌فسيرى ئاسان</translation>
        </message>
        <message>
            <source>English        The Noble Qur'an Explanation</source>
            <comment>reset</comment>
            <translation>ئينكَليزى                  ته‌فسيرى چاك</translation>
        </message>
        <message>
            <source>Search word</source>
            <translation>وشەی گەڕان</translation>
        </message>
        <message>
            <source>Type a word of a verse; the matching verses are listed below, the Up and Down arrows step through them.</source>
            <translation>وشەیەک لە ئایەتێک بنووسە؛ ئایەتە گونجاوەکان لە لیستەکەی خوارەوە دەردەکەون و تیرەکانی سەرەوە و خوارەوە لە نێوانیاندا دەگوازنەوە.</translation>
        </message>
        <message>
            <source>Surah</source>
            <translation>سوورەت</translation>
        </message>
        <message>
            <source>Choose or type the surah to read; its verses are listed below.</source>
            <translation>ئەو سوورەتەی دەتەوێت بیخوێنیتەوە هەڵبژێرە یان ناوەکەی بنووسە؛ ئایەتەکانی لە لیستەکەی خوارەوە دەردەکەون.</translation>
        </message>
        <message>
            <source>Number of verses</source>
            <translation>ژمارەی ئایەتەکان</translation>
        </message>
        <message>
            <source>How many verses the chosen surah has.</source>
            <translation>ژمارەی ئایەتەکانی سوورەتی هەڵبژێردراو.</translation>
        </message>
        <message>
            <source>Verses</source>
            <translation>ئایەت</translation>
        </message>
        <message>
            <source>The unit of the number beside it.</source>
            <translation>یەکەی ژمارەکەی تەنیشتی.</translation>
        </message>
        <message>
            <source>Search results</source>
            <translation>ئەنجامەکانی گەڕان</translation>
        </message>
        <message>
            <source>The verses that hold the search word; the arrow keys choose the verse the panes show.</source>
            <translation>ئەو ئایەتانەی وشەی گەڕانیان تێدایە؛ کلیلەکانی تیر ئەو ئایەتە هەڵدەبژێرن کە چوارچێوەکانی دەق پیشانی دەدەن.</translation>
        </message>
        <message>
            <source>Verses of the surah</source>
            <translation>ئایەتەکانی سوورەت</translation>
        </message>
        <message>
            <source>The verses of the chosen surah; the arrow keys choose the verse the panes show.</source>
            <translation>ئایەتەکانی سوورەتی هەڵبژێردراو؛ کلیلەکانی تیر ئەو ئایەتە هەڵدەبژێرن کە چوارچێوەکانی دەق پیشانی دەدەن.</translation>
        </message>
        <message>
            <source>Verse</source>
            <translation>ئایەت</translation>
        </message>
        <message>
            <source>The chosen verse with its surah and number, to read only.</source>
            <translation>ئایەتی هەڵبژێردراو لەگەڵ ناوی سوورەتەکەی و ژمارەکەی، تەنها بۆ خوێندنەوە.</translation>
        </message>
        <message>
            <source>Arabic explanation</source>
            <translation>تەفسیری عەرەبی</translation>
        </message>
        <message>
            <source>The Miasar explanation of the verse in Arabic, to read only.</source>
            <translation>تەفسیری میەسسەری ئایەتەکە بە عەرەبی، تەنها بۆ خوێندنەوە.</translation>
        </message>
        <message>
            <source>Kurdish explanation</source>
            <translation>تەفسیری کوردی</translation>
        </message>
        <message>
            <source>The Easy explanation of the verse in Kurdish, to read only.</source>
            <translation>تەفسیری ئاسانی ئایەتەکە بە کوردی، تەنها بۆ خوێندنەوە.</translation>
        </message>
        <message>
            <source>English explanation</source>
            <translation>تەفسیری ئینگلیزی</translation>
        </message>
        <message>
            <source>The Noble explanation of the verse in English, to read only.</source>
            <translation>تەفسیری چاکی ئایەتەکە بە ئینگلیزی، تەنها بۆ خوێندنەوە.</translation>
        </message>
        <message>
            <source>Verse font</source>
            <translation>فۆنتی ئایەت</translation>
        </message>
        <message>
            <source>The font of the verse pane.</source>
            <translation>فۆنتی چوارچێوەی ئایەت.</translation>
        </message>
        <message>
            <source>Verse font size</source>
            <translation>قەبارەی فۆنتی ئایەت</translation>
        </message>
        <message>
            <source>The letter size of the verse pane.</source>
            <translation>قەبارەی پیتەکانی چوارچێوەی ئایەت.</translation>
        </message>
        <message>
            <source>Bold letters in the verse pane.</source>
            <translation>پیتی ئەستوور لە چوارچێوەی ئایەت.</translation>
        </message>
        <message>
            <source>Arabic explanation font</source>
            <translation>فۆنتی تەفسیری عەرەبی</translation>
        </message>
        <message>
            <source>The font of the Arabic explanation pane.</source>
            <translation>فۆنتی چوارچێوەی تەفسیری عەرەبی.</translation>
        </message>
        <message>
            <source>Arabic explanation font size</source>
            <translation>قەبارەی فۆنتی تەفسیری عەرەبی</translation>
        </message>
        <message>
            <source>The letter size of the Arabic explanation pane.</source>
            <translation>قەبارەی پیتەکانی چوارچێوەی تەفسیری عەرەبی.</translation>
        </message>
        <message>
            <source>Bold letters in the Arabic explanation pane.</source>
            <translation>پیتی ئەستوور لە چوارچێوەی تەفسیری عەرەبی.</translation>
        </message>
        <message>
            <source>Kurdish explanation font</source>
            <translation>فۆنتی تەفسیری کوردی</translation>
        </message>
        <message>
            <source>The font of the Kurdish explanation pane.</source>
            <translation>فۆنتی چوارچێوەی تەفسیری کوردی.</translation>
        </message>
        <message>
            <source>Kurdish explanation font size</source>
            <translation>قەبارەی فۆنتی تەفسیری کوردی</translation>
        </message>
        <message>
            <source>The letter size of the Kurdish explanation pane.</source>
            <translation>قەبارەی پیتەکانی چوارچێوەی تەفسیری کوردی.</translation>
        </message>
        <message>
            <source>Bold letters in the Kurdish explanation pane.</source>
            <translation>پیتی ئەستوور لە چوارچێوەی تەفسیری کوردی.</translation>
        </message>
        <message>
            <source>English explanation font</source>
            <translation>فۆنتی تەفسیری ئینگلیزی</translation>
        </message>
        <message>
            <source>The font of the English explanation pane.</source>
            <translation>فۆنتی چوارچێوەی تەفسیری ئینگلیزی.</translation>
        </message>
        <message>
            <source>English explanation font size</source>
            <translation>قەبارەی فۆنتی تەفسیری ئینگلیزی</translation>
        </message>
        <message>
            <source>The letter size of the English explanation pane.</source>
            <translation>قەبارەی پیتەکانی چوارچێوەی تەفسیری ئینگلیزی.</translation>
        </message>
        <message>
            <source>Bold letters in the English explanation pane.</source>
            <translation>پیتی ئەستوور لە چوارچێوەی تەفسیری ئینگلیزی.</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>گەڕان</translation>
        </message>
        <message>
            <source>Ignore letter forms and vowels</source>
            <translation>پشتگوێخستنی شێوەی پیت و بزوێن</translation>
        </message>
        <message>
            <source>Also find words with attached letters</source>
            <translation>دۆزینەوەی وشەکان بە پیتی لکاوەوە</translation>
        </message>
        <message>
            <source>%1 ignoring letter forms (F8)</source>
            <translation>%1 بە پشتگوێخستنی شێوەی پیت (F8)</translation>
        </message>
        <message>
            <source>%1 with attached letters (F8)</source>
            <translation>%1 بە پیتی لکاوەوە (F8)</translation>
        </message>
        <message>
            <source>Search the verses</source>
            <translation>گەڕان لە ئایەتەکاندا</translation>
        </message>
        <message>
            <source>Search the Arabic explanation</source>
            <translation>گەڕان لە تەفسیری عەرەبیدا</translation>
        </message>
        <message>
            <source>Search the Kurdish explanation</source>
            <translation>گەڕان لە تەفسیری کوردیدا</translation>
        </message>
        <message>
            <source>Search the English explanation</source>
            <translation>گەڕان لە تەفسیری ئینگلیزیدا</translation>
        </message>
        <message>
            <source>Go to Verse…</source>
            <translation>چوون بۆ ئایەت…</translation>
        </message>
        <message>
            <source>%1 has %2 verses; its last verse is shown.</source>
            <translation>سوورەتی %1 %2 ئایەتی هەیە؛ دوا ئایەتی پیشان دراوە.</translation>
        </message>
        <message>
            <source>No web browser could be started to open:
%1</source>
            <translation>نەتوانرا هیچ وێبگەڕێک بکرێتەوە بۆ کردنەوەی:
%1</translation>
        </message>
    </context>
    <context>
        <name>StorageNotice</name>
        <message>
            <source>the file %1 or its folder is read-only</source>
            <translation>فایلی ‎%1‎ یان بوخچەکەی تەنها بۆ خوێندنەوەیە</translation>
        </message>
        <message>
            <source>the file %1 is in use by another program</source>
            <translation>بەرنامەیەکی تر فایلی ‎%1‎ بەکاردەهێنێت</translation>
        </message>
        <message>
            <source>the disk that holds the file %1 is full</source>
            <translation>ئەو دیسکەی فایلی ‎%1‎ لەسەرە پڕە</translation>
        </message>
        <message>
            <source>the file %1 was moved or deleted while Zephyrane was running</source>
            <translation>فایلی ‎%1‎ لە کاتی کارکردنی بەرنامەکەدا گوازرایەوە یان سڕایەوە</translation>
        </message>
        <message>
            <source>the file %1 cannot be written</source>
            <translation>ناتوانرێت لە فایلی ‎%1‎ بنووسرێت</translation>
        </message>
        <message>
            <source>the file %1 cannot be read</source>
            <translation>ناتوانرێت فایلی ‎%1‎ بخوێنرێتەوە</translation>
        </message>
        <message>
            <source>Your settings cannot be saved at the moment: %1.

Your changes stay in effect while Zephyrane runs, and are saved as soon as the file can be written again.</source>
            <translation>ئێستا ناتوانرێت ڕێکخستنەکانت پاشەکەوت بکرێن: %1.

گۆڕانکارییەکانت تا بەرنامەکە کار بکات دەمێننەوە، و هەر کە نووسین لە فایلەکەدا بکرێت پاشەکەوت دەکرێن.</translation>
        </message>
        <message>
            <source>The verses cannot be read at the moment: %1.

They are shown as soon as the file can be read again.</source>
            <translation>ئێستا ناتوانرێت ئایەتەکان بخوێنرێنەوە: %1.

هەر کە خوێندنەوەی فایلەکە بکرێت ئایەتەکان دەردەکەون.</translation>
        </message>
    </context>
    <context>
        <name>Surat1</name>
        <message>
            <source>Surat(s) Copy List</source>
            <translation>كليشه ى كَرتنه وه ى قورئانى بٍروز</translation>
        </message>
        <message>
            <source>Surat Copy</source>
            <translation>كَرتنه‌وه‌ى سوره‌ته‌كان</translation>
        </message>
        <message>
            <source>A'ia Copy Options</source>
            <translation>هه‌لبژاردنه‌كانى كَرتنه‌وه‌ى ئايه‌ته‌كان</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>ديّـر</translation>
        </message>
        <message>
            <source>Arabic Explanation</source>
            <translation>ته‌فسيرى عه‌ربى</translation>
        </message>
        <message>
            <source>Kurdish Explanation</source>
            <translation>ته‌فسيرى كوردى</translation>
        </message>
        <message>
            <source>English Explanation</source>
            <translation>ته‌فسيرى ئنكَليزى</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>نيشانكردنى كَشتى</translation>
        </message>
        <message>
            <source>For</source>
            <translation> &lt;:: لــه</translation>
        </message>
        <message>
            <source>To</source>
            <translation> &lt;:: تــا</translation>
        </message>
        <message>
            <source>Start For Copy</source>
            <translation>ده‌ستپيبكه كَرتنه‌وه</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>وه‌ستان</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>وازهينان</translation>
        </message>
        <message>
            <source>First surah</source>
            <translation>یەکەم سوورەت</translation>
        </message>
        <message>
            <source>The surah the copy begins with.</source>
            <translation>ئەو سوورەتەی لەبەرگرتنەوە لێیەوە دەست پێدەکات.</translation>
        </message>
        <message>
            <source>First verse</source>
            <translation>یەکەم ئایەت</translation>
        </message>
        <message>
            <source>The verse of the first surah the copy begins with.</source>
            <translation>ئەو ئایەتەی یەکەم سوورەت کە لەبەرگرتنەوە لێیەوە دەست پێدەکات.</translation>
        </message>
        <message>
            <source>Last surah</source>
            <translation>دوایین سوورەت</translation>
        </message>
        <message>
            <source>The surah the copy ends with.</source>
            <translation>ئەو سوورەتەی لەبەرگرتنەوە پێی کۆتایی دێت.</translation>
        </message>
        <message>
            <source>Last verse</source>
            <translation>دوایین ئایەت</translation>
        </message>
        <message>
            <source>The verse of the last surah the copy ends with.</source>
            <translation>ئەو ئایەتەی دوایین سوورەت کە لەبەرگرتنەوە پێی کۆتایی دێت.</translation>
        </message>
        <message>
            <source>Copy progress</source>
            <translation>ڕەوتی لەبەرگرتنەوە</translation>
        </message>
        <message>
            <source>How much of the chosen verses is copied, in percent.</source>
            <translation>چەندی ئایەتە هەڵبژێردراوەکان لەبەرگیراونەتەوە، بە سەدی.</translation>
        </message>
        <message>
            <source>Previous verse</source>
            <translation>ئایەتی پێشوو</translation>
        </message>
        <message>
            <source>Shows the verse before in the main window.</source>
            <translation>ئایەتی پێشوو لە پەنجەرەی سەرەکیدا پیشان دەدات.</translation>
        </message>
        <message>
            <source>Next verse</source>
            <translation>ئایەتی دواتر</translation>
        </message>
        <message>
            <source>Shows the next verse in the main window.</source>
            <translation>ئایەتی دواتر لە پەنجەرەی سەرەکیدا پیشان دەدات.</translation>
        </message>
    </context>
</TS>
