#include "core/words.h"

#include <cmath>

#include "core/word_text.h"
#include "platform/random.h"

namespace {

// One row per line, as the list was written: 20 words of two characters each, so a
// row never splits a word.
constexpr char32_t kWords[] =
    U"相性空巣悪魔網戸荒縄暗殺家出囲碁意思遺跡田舎飲酒迂回渦巻宇宙産毛浮気営業駅伝円盤"
    U"横暴置物和尚音痴絵画書留格安果汁合体我慢画面換気開発計画環境接続構成海外注意問題"
    U"大分長崎熊本福岡山口広島岡山島根鳥取香川高知愛媛大阪奈良滋賀岐阜石川東京札幌長野"
    U"接続注意時間監視強制解除設定手順初期指定内部矛盾状態以外解析変換暗号復号展開転回"
    U"昨日機能概要貴社御社弊社開始終了実行引数登板可変固定数値文字記号関数巻数形式領域"
    U"破壊必要不要扶養養鶏医科内科歯科病院工程停滞前回今回次回会談階段作業承認審査作成"
    U"正常異常衣装境界協会公開後悔生成生還抽出更新定義問題解答解凍明細迷彩給料給与賞与"
    U"選択洗濯案内請求準備簡単課題候補電話携帯新着金融定型提携情報製品廃止停止短期長期"
    U"金利賃貸集中現在過去未来事象一部全部割引料金出光大変登場解散店頭銀行優遇社員専用"
    U"社販閲覧証券圏外信託損保保護解説敬礼経緯注意右側左側中央魅力元素炭素水素地球太陽"
    U"水星全国安心農家勇気肥料野菜山形銭形満足不満不安電子息子配信事務端末不倫関西関東"
    U"通知告別通夜回覧配布頒布刑事緊急支給至急総務人事責任喪主場所時間住所指名氏名年齢"
    U"全角半角変換英数着信音量怨霊因縁怨念飛車王将餃子武道大切少量大盛備考検証複数単数"
    U"確保介護年金遅延書式罫線標準明朝検査漢字幹事属性一覧本文新人比較対象大賞小便小僧"
    U"春闘団体交渉提出要求需要供給趣旨樹脂樹液勘案最低最高育児労働組合賃金協約改定単価"
    U"休業株式企業机上貢献様々成長政調当社継続期待責任環境優位対応新規飛躍市場本年来年"
    U"競争徒歩労使課題基調貴重迅速改革合成重要昨年双方双子親子時計議論専門委員論議専門"
    U"構築基礎体温手間導入裁量相殺可能化膿密着圧着既存名誉優勝装置電圧電源尊重村長町長"
    U"落胆感電麻雀駐輪妊娠脂肪緑茶観点保存摂取容器陽気品名賞味消費記載固有独特保険体育"
    U"特定不定花王押下梅林食品商標現金厳禁解禁保守保証単独切断凹凸薔薇記念祈念探検創作"
    U"福利厚生部門掲載満載相撲力士士気四季代金講演公園万博入園学校大学枚数足跡旅行石碑"
    U"倉庫国際空港鉄道最後最初函館机上神戸六甲甲羅参照冬季夏季春分秋分宴会暴言冒険熱湯"
    U"職業交渉障害速報吸収九州依頼追加削除変更電力火力水力工事国会担当短刀所属連絡首都";

constexpr std::size_t kWordListLength = sizeof(kWords) / sizeof(kWords[0]) - 1;
static_assert(kWordListLength == 920);

// The player's own words; none while the built-in list is in play.
std::vector<std::string>& OwnWords() {
    static std::vector<std::string> words;
    return words;
}

}  // namespace

std::u32string_view WordList() {
    return {kWords, kWordListLength};
}

// k = floor(r x n) over the n entries in play, r drawn in single precision.
std::string PickWord() {
    platform::Randomize();
    const std::vector<std::string>& own = OwnWords();
    const std::u32string_view sList = WordList();
    const std::size_t n = own.empty() ? sList.size() / 2 : own.size();
    const float r = platform::Rnd();
    const auto k = static_cast<std::size_t>(std::floor(static_cast<double>(r) * n));
    return own.empty() ? ToUtf8(sList.substr(2 * k, 2)) : own[k];
}

void UseWords(std::vector<std::string> words) {
    OwnWords() = std::move(words);
}

void UseBuiltInWords() {
    OwnWords().clear();
}
