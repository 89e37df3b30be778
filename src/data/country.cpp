/*
 * Holds the names, flag and position of each country in one constant table, which InfoOf reads
 * with the enumerator's value as the index.
 */
#include "data/country.h"

namespace {

// A black flag followed by the invisible tag letters "gbeng".
constexpr char kEnglandFlag[] = "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F";

// The rows must stand in the order of Country: Japan has the value 3 and so takes the fourth row.
// As saves hold these values, a new country belongs at the end of both lists, with kCountryCount
// raised. A surplus row does not compile, but a missing one would leave an entry with null texts
// at the end. Southern latitudes and western longitudes are negative, as in Brazil's -11.5 and
// -51.9.
constexpr CountryInfo kCountries[kCountryCount] = {
    {"ドイツ", "Germany", "德国", "🇩🇪", 51.2f, 10.4f},
    {"中国", "China", "中国", "🇨🇳", 35.0f, 104.2f},
    {"香港", "Hong Kong", "香港", "🇭🇰", 22.3f, 114.2f},
    {"日本", "Japan", "日本", "🇯🇵", 36.2f, 138.3f},
    {"フランス", "France", "法国", "🇫🇷", 46.6f, 2.4f},
    {"韓国", "South Korea", "韩国", "🇰🇷", 36.4f, 127.9f},
    {"ポルトガル", "Portugal", "葡萄牙", "🇵🇹", 39.6f, -8.1f},
    {"ブラジル", "Brazil", "巴西", "🇧🇷", -11.5f, -51.9f},
    {"エジプト", "Egypt", "埃及", "🇪🇬", 26.8f, 30.4f},
    {"スウェーデン", "Sweden", "瑞典", "🇸🇪", 61.5f, 15.5f},
    {"台北", "Taipei", "台北", "🇹🇼", 25.0f, 121.5f},
    {"ナイジェリア", "Nigeria", "尼日利亚", "🇳🇬", 9.1f, 8.2f},
    {"ベラルーシ", "Belarus", "白俄罗斯", "🇧🇾", 53.7f, 28.0f},
    {"デンマーク", "Denmark", "丹麦", "🇩🇰", 56.1f, 9.4f},
    {"シンガポール", "Singapore", "新加坡", "🇸🇬", 1.4f, 103.8f},
    {"カザフスタン", "Kazakhstan", "哈萨克斯坦", "🇰🇿", 48.0f, 66.9f},
    {"ウクライナ", "Ukraine", "乌克兰", "🇺🇦", 49.0f, 31.2f},
    {"ベルギー", "Belgium", "比利时", "🇧🇪", 50.6f, 4.6f},
    {"オーストリア", "Austria", "奥地利", "🇦🇹", 47.5f, 14.6f},
    {"イングランド", "England", "英格兰", kEnglandFlag, 52.6f, -1.5f},
    {"インド", "India", "印度", "🇮🇳", 22.0f, 79.0f},
    {"スペイン", "Spain", "西班牙", "🇪🇸", 40.3f, -3.7f},
    {"アメリカ", "USA", "美国", "🇺🇸", 39.5f, -98.4f},
    {"ルーマニア", "Romania", "罗马尼亚", "🇷🇴", 45.9f, 25.0f},
    {"カナダ", "Canada", "加拿大", "🇨🇦", 56.1f, -106.3f},
    {"北朝鮮", "North Korea", "朝鲜", "🇰🇵", 40.0f, 127.0f},
    {"オランダ", "Netherlands", "荷兰", "🇳🇱", 52.2f, 5.5f},
    {"ポーランド", "Poland", "波兰", "🇵🇱", 52.0f, 19.3f},
    {"プエルトリコ", "Puerto Rico", "波多黎各", "🇵🇷", 18.2f, -66.5f},
    {"タイ", "Thailand", "泰国", "🇹🇭", 15.5f, 101.0f},
    {"ハンガリー", "Hungary", "匈牙利", "🇭🇺", 47.2f, 19.4f},
    {"ロシア", "Russia", "俄罗斯", "🇷🇺", 60.0f, 90.0f},
    {"ルクセンブルク", "Luxembourg", "卢森堡", "🇱🇺", 49.8f, 6.1f},
    {"チェコ", "Czechia", "捷克", "🇨🇿", 49.8f, 15.4f},
    {"スロバキア", "Slovakia", "斯洛伐克", "🇸🇰", 48.7f, 19.6f},
    {"モナコ", "Monaco", "摩纳哥", "🇲🇨", 43.7f, 7.4f},
};

}  // namespace

// The value must be one of the enumerators, 0 to 35, as the index is not checked. The reference
// stays valid for the whole run.
const CountryInfo& InfoOf(Country country) { return kCountries[static_cast<int>(country)]; }
