/*
 * Holds the search captions for Arabic, English and Kurdish as static sets and returns the set for
 * a language, falling back to English.
 */
#include "SearchCaptions.h"

using namespace Qt::StringLiterals;

const SearchCaptions& searchCaptions(UiLanguage language) {
    // All three sets are built together on the first call, whatever language is asked for. They
    // live until the program ends, so the returned reference stays valid. Each set is
    // aggregate-initialized by position, so every list must follow the member order of
    // SearchCaptions, sixteen strings from menu to lastVerse; reordering a member silently swaps
    // captions in all three.
    static const SearchCaptions arabic{
        u"بحث"_s,
        u"تجاهل أشكال الحروف والتشكيل"_s,
        u"البحث أيضًا عن الكلمات المتصلة بحروف"_s,
        u"%1 بتجاهل أشكال الحروف (F8)"_s,
        u"%1 مع الحروف المتصلة (F8)"_s,
        u"البحث في الآيات"_s,
        u"البحث في التفسير العربي"_s,
        u"البحث في التفسير الكردي"_s,
        u"البحث في التفسير الإنجليزي"_s,
        u"الانتقال إلى آية…"_s,
        u"السورة (رقمها أو اسمها):"_s,
        u"الآية:"_s,
        u"انتقال"_s,
        u"إلغاء"_s,
        u"لا توجد سورة بهذا الاسم أو الرقم."_s,
        u"سورة %1 فيها %2 آية؛ عُرضت آخر آية منها."_s,
    };
    static const SearchCaptions english{
        u"Search"_s,
        u"Ignore letter forms and vowels"_s,
        u"Also find words with attached letters"_s,
        u"%1 ignoring letter forms (F8)"_s,
        u"%1 with attached letters (F8)"_s,
        u"Search the verses"_s,
        u"Search the Arabic explanation"_s,
        u"Search the Kurdish explanation"_s,
        u"Search the English explanation"_s,
        u"Go to Verse…"_s,
        u"Surah (number or name):"_s,
        u"Verse:"_s,
        u"Go"_s,
        u"Cancel"_s,
        u"No surah has that number or name."_s,
        u"%1 has %2 verses; its last verse is shown."_s,
    };
    static const SearchCaptions kurdish{
        u"گەڕان"_s,
        u"پشتگوێخستنی شێوەی پیت و بزوێن"_s,
        u"دۆزینەوەی وشەکان بە پیتی لکاوەوە"_s,
        u"%1 بە پشتگوێخستنی شێوەی پیت (F8)"_s,
        u"%1 بە پیتی لکاوەوە (F8)"_s,
        u"گەڕان لە ئایەتەکاندا"_s,
        u"گەڕان لە تەفسیری عەرەبیدا"_s,
        u"گەڕان لە تەفسیری کوردیدا"_s,
        u"گەڕان لە تەفسیری ئینگلیزیدا"_s,
        u"چوون بۆ ئایەت…"_s,
        u"سوورەت (ژمارە یان ناو):"_s,
        u"ئایەت:"_s,
        u"بڕۆ"_s,
        u"وازهێنان"_s,
        u"هیچ سوورەتێک بەو ژمارە یان ناوە نییە."_s,
        u"سوورەتی %1 %2 ئایەتی هەیە؛ دوا ئایەتی پیشان دراوە."_s,
    };
    // English is returned for its own case and for any value outside the listed languages.
    switch (language) {
        case UiLanguage::Arabic:
            return arabic;
        case UiLanguage::Kurdish:
            return kurdish;
        case UiLanguage::English:
            break;
    }
    return english;
}
