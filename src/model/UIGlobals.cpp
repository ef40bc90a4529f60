/*
 * Defines the country tables and the built-in theme that UIGlobals declares. The two country
 * strings are parallel: the entry at a position in one belongs to the entry at that position in
 * the other, so rows are added, moved or removed in both at once. Names are joined by "$" because
 * some contain a comma, as "Bolivia, Plurinational State of" does. The theme is kept as JSON text,
 * and defaultTheme() turns it into a Theme, first when the UIGlobals instance is built and later
 * whenever loadAndSetGlobalTheme() finds no theme for the selected id.
 */
#include "model/UIGlobals.h"

namespace pellow {

// ISO 3166-1, after two rows for the countries that location services know under a second name.
const std::string UIGlobals::countryNameList =
    "Netherlands$Russian Federation$Afghanistan$Åland Islands$Albania$Algeria$American Samoa$Andorra$Angola$"
    "Anguilla$Antarctica$Antigua and Barbuda$Argentina$Armenia$Aruba$Australia$Austria$Azerbaijan$Bahamas$"
    "Bahrain$Bangladesh$Barbados$Belarus$Belgium$Belize$Benin$Bermuda$Bhutan$Bolivia, Plurinational State of$"
    "Bonaire, Sint Eustatius and Saba$Bosnia and Herzegovina$Botswana$Bouvet Island$Brazil$"
    "British Indian Ocean Territory$Brunei Darussalam$Bulgaria$Burkina Faso$Burundi$Cambodia$Cameroon$Canada$"
    "Cape Verde$Cayman Islands$Central African Republic$Chad$Chile$China$Christmas Island$"
    "Cocos (Keeling) Islands$Colombia$Comoros$Congo$Congo, The Democratic Republic of the$Cook Islands$"
    "Costa Rica$Côte d'Ivoire$Croatia$Cuba$Curaçao$Cyprus$Czech Republic$Denmark$Djibouti$Dominica$"
    "Dominican Republic$Ecuador$Egypt$El Salvador$Equatorial Guinea$Eritrea$Estonia$Ethiopia$"
    "Falkland Islands (Malvinas)$Faroe Islands$Fiji$Finland$France$French Guiana$French Polynesia$"
    "French Southern Territories$Gabon$Gambia$Georgia$Germany$Ghana$Gibraltar$Greece$Greenland$Grenada$"
    "Guadeloupe$Guam$Guatemala$Guernsey$Guinea$Guinea-Bissau$Guyana$Haiti$Heard Island and McDonald Islands$"
    "Holy See (Vatican City State)$Honduras$Hong Kong$Hungary$Iceland$India$Indonesia$Iran, Islamic Republic of$"
    "Iraq$Ireland$Isle of Man$Israel$Italy$Jamaica$Japan$Jersey$Jordan$Kazakhstan$Kenya$Kiribati$"
    "Democratic People's Republic of Korea$South Korea$Kuwait$Kyrgyzstan$Lao People's Democratic Republic$Latvia$"
    "Lebanon$Lesotho$Liberia$Libya$Liechtenstein$Lithuania$Luxembourg$Macao$Madagascar$Malawi$Malaysia$Maldives$"
    "Mali$Malta$Marshall Islands$Martinique$Mauritania$Mauritius$Mayotte$Mexico$Micronesia, Federated States of$"
    "Moldova, Republic of$Monaco$Mongolia$Montenegro$Montserrat$Morocco$Mozambique$Myanmar$Namibia$Nauru$Nepal$"
    "The Netherlands$New Caledonia$New Zealand$Nicaragua$Niger$Nigeria$Niue$Norfolk Island$North Macedonia$"
    "Northern Mariana Islands$Norway$Oman$Pakistan$Palau$Palestine, State of$Panama$Papua New Guinea$Paraguay$"
    "Peru$Philippines$Pitcairn$Poland$Portugal$Puerto Rico$Qatar$Réunion$Romania$Russia$Rwanda$Saint Barthélemy$"
    "Saint Helena, Ascension and Tristan da Cunha$Saint Kitts and Nevis$Saint Lucia$Saint Martin (French part)$"
    "Saint Pierre and Miquelon$Saint Vincent and the Grenadines$Samoa$San Marino$Sao Tome and Principe$"
    "Saudi Arabia$Senegal$Serbia$Seychelles$Sierra Leone$Singapore$Sint Maarten (Dutch part)$Slovakia$Slovenia$"
    "Solomon Islands$Somalia$South Africa$South Georgia and the South Sandwich Islands$South Sudan$Spain$"
    "Sri Lanka$Sudan$Suriname$Svalbard and Jan Mayen$Swaziland$Sweden$Switzerland$Syrian Arab Republic$"
    "Taiwan, Province of China$Tajikistan$Tanzania, United Republic of$Thailand$Timor-Leste$Togo$Tokelau$Tonga$"
    "Trinidad and Tobago$Tunisia$Turkey$Turkmenistan$Turks and Caicos Islands$Tuvalu$Uganda$Ukraine$"
    "United Arab Emirates$United Kingdom$United States$United States Minor Outlying Islands$Uruguay$Uzbekistan$"
    "Vanuatu$Venezuela, Bolivarian Republic of$Viet Nam$Virgin Islands, British$Virgin Islands, U.S.$"
    "Wallis and Futuna$Western Sahara$Yemen$Zambia$Zimbabwe";

// NL and RU each occur twice: at positions 0 and 1, and again beside "The Netherlands" and
// "Russia". Either name thus leads to the same code, while a search by code from the front finds
// the first name. Neither list is sorted, so a binary search would miss entries. Every literal but
// the last ends in its comma; without the one after BN, the join would read "BNBG" and each later
// code would sit one place too early. There are no spaces, so splitting at commas yields bare
// codes.
const std::string UIGlobals::countryShortNameList =
    "NL,RU,AF,AX,AL,DZ,AS,AD,AO,AI,AQ,AG,AR,AM,AW,AU,AT,AZ,BS,BH,BD,BB,BY,BE,BZ,BJ,BM,BT,BO,BQ,BA,BW,BV,BR,IO,BN,"
    "BG,BF,BI,KH,CM,CA,CV,KY,CF,TD,CL,CN,CX,CC,CO,KM,CG,CD,CK,CR,CI,HR,CU,CW,CY,CZ,DK,DJ,DM,DO,EC,EG,SV,GQ,ER,EE,"
    "ET,FK,FO,FJ,FI,FR,GF,PF,TF,GA,GM,GE,DE,GH,GI,GR,GL,GD,GP,GU,GT,GG,GN,GW,GY,HT,HM,VA,HN,HK,HU,IS,IN,ID,IR,IQ,"
    "IE,IM,IL,IT,JM,JP,JE,JO,KZ,KE,KI,KP,KR,KW,KG,LA,LV,LB,LS,LR,LY,LI,LT,LU,MO,MG,MW,MY,MV,ML,MT,MH,MQ,MR,MU,YT,"
    "MX,FM,MD,MC,MN,ME,MS,MA,MZ,MM,NA,NR,NP,NL,NC,NZ,NI,NE,NG,NU,NF,MK,MP,NO,OM,PK,PW,PS,PA,PG,PY,PE,PH,PN,PL,PT,"
    "PR,QA,RE,RO,RU,RW,BL,SH,KN,LC,MF,PM,VC,WS,SM,ST,SA,SN,RS,SC,SL,SG,SX,SK,SI,SB,SO,ZA,GS,SS,ES,LK,SD,SR,SJ,SZ,"
    "SE,CH,SY,TW,TJ,TZ,TH,TL,TG,TK,TO,TT,TN,TR,TM,TC,TV,UG,UA,AE,GB,US,UM,UY,UZ,VU,VE,VN,VG,VI,WF,EH,YE,ZM,ZW";

// The themeId here has to equal DefaultThemeId: loadAndSetGlobalTheme() records that constant as
// the selection while the theme itself comes from this text, so a difference would leave the two
// disagreeing. Channels run from 0 to 255; the grid's alpha of 100 makes it about 39 percent
// opaque. gameDotColors has 33 entries, so its valid indices are 0 to 32. In a raw string the
// quotes need no escapes, and all between the delimiters, line breaks included, is part of the
// text.
const char* const UIGlobals::defaultThemeDef = R"({
    "themeId": 702,
    "themeName": "Black",
    "gameTopBannerTextColor": {"r":255,"g":255,"b":255,"a":255},
    "gameTopBannerColor": {"r":60,"g":60,"b":60,"a":255},
    "gameGridShadowColor": {"r":60,"g":60,"b":60,"a":255},
    "gameBackgroundColor": {"r":0,"g":0,"b":0,"a":255},
    "gameBoardColor": {"r":0,"g":0,"b":0,"a":255},
    "gameGridColor": {"r":170,"g":170,"b":170,"a":100},
    "gameBridgeHorLineColor": {"r":255,"g":255,"b":255,"a":255},
    "gameBridgeSurfaceColor": {"r":0,"g":0,"b":0,"a":255},
    "gameBridgeVerLineColor": {"r":169,"g":169,"b":169,"a":255},
    "gameDotColors": [
        {"r":127,"g":127,"b":127,"a":255}, {"r":0,"g":149,"b":255,"a":255}, {"r":4,"g":252,"b":8,"a":255},
        {"r":174,"g":91,"b":255,"a":255}, {"r":255,"g":0,"b":0,"a":255}, {"r":255,"g":255,"b":0,"a":255},
        {"r":255,"g":125,"b":0,"a":255}, {"r":64,"g":255,"b":255,"a":255}, {"r":255,"g":0,"b":126,"a":255},
        {"r":255,"g":255,"b":255,"a":255}, {"r":255,"g":0,"b":255,"a":255}, {"r":200,"g":145,"b":95,"a":255},
        {"r":150,"g":200,"b":0,"a":255}, {"r":128,"g":64,"b":0,"a":255}, {"r":0,"g":150,"b":150,"a":255},
        {"r":3,"g":130,"b":0,"a":255}, {"r":0,"g":36,"b":255,"a":255}, {"r":238,"g":179,"b":197,"a":255},
        {"r":47,"g":233,"b":165,"a":255}, {"r":136,"g":14,"b":79,"a":255}, {"r":160,"g":160,"b":255,"a":255},
        {"r":78,"g":33,"b":126,"a":255}, {"r":241,"g":114,"b":130,"a":255}, {"r":139,"g":189,"b":244,"a":255},
        {"r":52,"g":224,"b":161,"a":255}, {"r":25,"g":136,"b":136,"a":255}, {"r":253,"g":198,"b":137,"a":255},
        {"r":56,"g":115,"b":224,"a":255}, {"r":255,"g":0,"b":255,"a":255}, {"r":80,"g":180,"b":80,"a":255},
        {"r":181,"g":89,"b":6,"a":255}, {"r":188,"g":183,"b":102,"a":255}, {"r":180,"g":171,"b":2,"a":255}
    ]
})";

// Parses the text anew on each call and returns a separate Theme, so a caller may change or move
// from the result. It runs while gameTheme is being initialised, so it must not call uiGlobals(),
// whose instance is not finished at that point.
Theme UIGlobals::defaultTheme() {
    // The text is a pointer to a literal, set before any dynamic initialisation, so it is ready
    // even if the instance is created early. The std::string country lists have no such guarantee.
    return fromJsonText<Theme>(defaultThemeDef);
}

}  // namespace pellow
