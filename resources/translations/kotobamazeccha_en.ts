<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>使い方: %1 [オプション]
ことわざ並べ替えパズル「コトバマゼッチャ」を始めます。
ばらばらに混ざって落ちてくるひらがなから、ことわざを当てて打ち込みます。
どのキーボードでもローマ字で打てます。日本語入力も使えます。

      --help     この使い方を表示して終了する
      --version  バージョン情報を表示して終了する

遊び方はゲームのヘルプメニューと、マニュアルページ %1(6) にあります。
</source>
        <translation>Usage: %1 [OPTION]
Starts the Japanese proverb puzzle コトバマゼッチャ (Kotobamazeccha).
Guess the proverb from the shuffled hiragana falling down the window, and type it.
Romaji works on any keyboard; so does a Japanese input method.

      --help     show this help and exit
      --version  show the version and exit

How to play: the game&apos;s Help menu, and the manual page %1(6).
</translation>
    </message>
    <message>
        <source>%1 %2
Copyright (C) 2026 Kotobamazeccha developers
All rights reserved.
</source>
        <translation>%1 %2
Copyright (C) 2026 Kotobamazeccha developers
All rights reserved.
</translation>
    </message>
    <message>
        <source>詳しくは &apos;%1 --help&apos; を実行してください。
</source>
        <translation>Try &apos;%1 --help&apos; for more information.
</translation>
    </message>
    <message>
        <source>%1: 認識できないオプションです &apos;%2&apos;
</source>
        <translation>%1: unrecognized option &apos;%2&apos;
</translation>
    </message>
    <message>
        <source>%1: 余分な引数があります &apos;%2&apos;
</source>
        <translation>%1: extra operand &apos;%2&apos;
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>GameError</name>
    <message>
        <source>アクセスが拒否されました。</source>
        <translation>Permission denied.</translation>
    </message>
    <message>
        <source>ディスクに空きがありません。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>読み取り専用の場所です。</source>
        <translation>The place is read-only.</translation>
    </message>
    <message>
        <source>ファイルまたはフォルダが見つかりません。</source>
        <translation>No such file or folder.</translation>
    </message>
    <message>
        <source>フォルダです。</source>
        <translation>It is a folder.</translation>
    </message>
    <message>
        <source>途中にフォルダでないものがあります。</source>
        <translation>A part of the path is not a folder.</translation>
    </message>
    <message>
        <source>ファイル &quot;%1&quot; を開けません。</source>
        <translation>Cannot open the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>ファイル &quot;%1&quot; を読み込めません。</source>
        <translation>Cannot read the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>ファイル &quot;%1&quot; に書き込めません。</source>
        <translation>Cannot write to the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>ファイル &quot;%1&quot; を作成できません。</source>
        <translation>Cannot create the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>フォルダ &quot;%1&quot; を作成できません。</source>
        <translation>Cannot create the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>曲のファイル &quot;%1&quot; を再生できません。</source>
        <translation>Cannot play the music file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>音色ファイル (General MIDI のサウンドフォント) が見つかりません。</source>
        <translation>No instrument file (General MIDI sound font) was found.</translation>
    </message>
    <message>
        <source>ファイルが見つかりません。</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>MIDI ファイルではありません。</source>
        <translation>It is not a MIDI file.</translation>
    </message>
    <message>
        <source>MIDI ファイルを読み込めません。</source>
        <translation>The MIDI file cannot be read.</translation>
    </message>
    <message>
        <source>音を鳴らす部品を読み込めません。</source>
        <translation>The sound module cannot be loaded.</translation>
    </message>
    <message>
        <source>音を鳴らす部品 %1 はこのゲームのものではありません。</source>
        <translation>The sound module %1 does not belong to this game.</translation>
    </message>
    <message>
        <source>音を鳴らす部品 %1 が見つかりません。</source>
        <translation>The sound module %1 was not found.</translation>
    </message>
    <message>
        <source>パッケージ %1 をインストールしてください。</source>
        <translation>Install the package %1.</translation>
    </message>
    <message>
        <source>音色ファイル (General MIDI のサウンドフォント) を読み込めません。</source>
        <translation>The instrument file (General MIDI sound font) cannot be read.</translation>
    </message>
    <message>
        <source>%1 を調べられません。</source>
        <translation>Cannot look at %1.</translation>
    </message>
    <message>
        <source>%1 はフォルダーではありません。</source>
        <translation>%1 is not a folder.</translation>
    </message>
    <message>
        <source>%1 はふつうのファイルではありません。</source>
        <translation>%1 is not a regular file.</translation>
    </message>
    <message>
        <source>%1 の持ち主 (ユーザー %2) は root でもゲームの持ち主でもありません。</source>
        <translation>The owner of %1 (user %2) is neither root nor the owner of the game.</translation>
    </message>
    <message>
        <source>%1 はほかのユーザーも書き込めます。</source>
        <translation>Other users can write to %1.</translation>
    </message>
    <message>
        <source>音を鳴らす部品 %1 は読み込みません。</source>
        <translation>The sound module %1 is not loaded.</translation>
    </message>
    <message>
        <source>ディスクの使用量の上限を超えています。</source>
        <translation>The disk quota is used up.</translation>
    </message>
    <message>
        <source>シンボリックリンクがループしています。</source>
        <translation>The symbolic links go round in a loop.</translation>
    </message>
    <message>
        <source>ファイルの名前が長すぎます。</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>ファイルの先のパイプや装置が使えない状態です。</source>
        <translation>The pipe or device behind the file cannot be used now.</translation>
    </message>
    <message>
        <source>今は読み書きできません。しばらくしてからやり直してください。</source>
        <translation>It cannot be read or written now. Try again in a while.</translation>
    </message>
    <message>
        <source>ディスクの読み書きでエラーが起きました。</source>
        <translation>The disk failed while reading or writing.</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます。</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>ほかのプログラムが使用中です。</source>
        <translation>Another program is using it.</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます。</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <source>メモリが足りません。</source>
        <translation>There is not enough memory.</translation>
    </message>
    <message>
        <source>同じ名前のものがすでにあります。</source>
        <translation>Something of the same name is already there.</translation>
    </message>
    <message>
        <source>リンクの数が多すぎます。</source>
        <translation>It has too many links.</translation>
    </message>
    <message>
        <source>ネットワーク上のファイルが見つからなくなりました。</source>
        <translation>The file on the network can no longer be found.</translation>
    </message>
    <message>
        <source>この種類のファイルは扱えません。</source>
        <translation>The game cannot use this kind of file.</translation>
    </message>
    <message>
        <source>システムのエラーです (%1)。</source>
        <translation>A system error (%1).</translation>
    </message>
    <message>
        <source>読み上げの部品 %1 は読み込みません。</source>
        <translation>The speech module %1 is not loaded.</translation>
    </message>
    <message>
        <source>読み上げの部品を読み込めません。</source>
        <translation>The speech module cannot be loaded.</translation>
    </message>
    <message>
        <source>読み上げの部品 %1 はこのゲームのものではありません。</source>
        <translation>The speech module %1 is not this game&apos;s.</translation>
    </message>
    <message>
        <source>読み上げの部品 %1 が見つかりません。</source>
        <translation>The speech module %1 is missing.</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>名人級！</source>
        <translation>Master!</translation>
    </message>
    <message>
        <source>上級者！</source>
        <translation>Expert!</translation>
    </message>
    <message>
        <source>並！</source>
        <translation>Fair!</translation>
    </message>
    <message>
        <source>%1問クリア！！</source>
        <translation>%1 Cleared!!</translation>
    </message>
    <message>
        <source>高</source>
        <translation>H</translation>
    </message>
    <message>
        <source>中</source>
        <translation>M</translation>
    </message>
    <message>
        <source>低</source>
        <translation>L</translation>
    </message>
    <message>
        <source>第%1問</source>
        <translation>Q%1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 ヘルプ</source>
        <comment>the title of the help window; %1 is the game&apos;s name</comment>
        <translation>%1 Help</translation>
    </message>
    <message>
        <source>&lt;h2&gt;ヘルプを表示できません&lt;/h2&gt;&lt;p&gt;ヘルプファイル「%1」を開けません。&lt;/p&gt;</source>
        <translation>&lt;h2&gt;The help cannot be shown&lt;/h2&gt;&lt;p&gt;The help file “%1” cannot be opened.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>MarkedSlider</name>
    <message>
        <source>%1：%2</source>
        <comment>a track bar&apos;s name and the mark over its position</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>NotebookKeeper</name>
    <message>
        <source>意味のファイル %1 が見つからないため、漢字と意味は表示できません。</source>
        <translation>The meanings file %1 is missing, so no kanji or meanings can be shown.</translation>
    </message>
    <message>
        <source>苦手なことわざを自作問題に入れられませんでした。</source>
        <translation>The weak proverbs could not be added to My Questions.</translation>
    </message>
    <message numerus="yes">
        <source>苦手なことわざ %n 個を自作問題（mondai.txt）に入れました。</source>
        <translation>
            <numerusform>Added %n weak proverb to My Questions (mondai.txt). </numerusform>
            <numerusform>Added %n weak proverbs to My Questions (mondai.txt). </numerusform>
        </translation>
    </message>
    <message>
        <source>苦手なことわざは、もう自作問題（mondai.txt）に入っています。</source>
        <translation>The weak proverbs are in My Questions (mondai.txt) already. </translation>
    </message>
    <message numerus="yes">
        <source>%n 個は mondai.txt の文字コードで書けないため入れませんでした。</source>
        <translation>
            <numerusform>%n was left out: the encoding of mondai.txt cannot hold it. </numerusform>
            <numerusform>%n were left out: the encoding of mondai.txt cannot hold them. </numerusform>
        </translation>
    </message>
    <message>
        <source>自作問題 → 優先的に使う を選びました。次の新しいゲームから先に出題します。</source>
        <translation>Chose My Questions → Ask Them First: the next new game asks them first.</translation>
    </message>
    <message>
        <source>Ankiに書き出す</source>
        <translation>Export to Anki</translation>
    </message>
    <message>
        <source>テキストファイル(*.txt)|*.txt</source>
        <translation>Text files (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>ことわざ帳</source>
        <translation>Proverb Notebook</translation>
    </message>
    <message>
        <source>読み</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>漢字</source>
        <translation>Kanji</translation>
    </message>
    <message>
        <source>意味</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>タグ</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>苦手</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>built-in</translation>
    </message>
    <message>
        <source>自作</source>
        <translation>my-questions</translation>
    </message>
    <message>
        <source>英語の意味は EDICT 辞書（Electronic Dictionary Research and Development Group、CC BY-SA 3.0）によります。</source>
        <translation>The English meanings come from the EDICT dictionary (Electronic Dictionary Research and Development Group, CC BY-SA 3.0).</translation>
    </message>
    <message>
        <source>Anki 用のファイルを書き出せませんでした。</source>
        <translation>The file for Anki could not be written.</translation>
    </message>
    <message numerus="yes">
        <source>%n 個のことわざを %1 に書き出しました。Anki の「ファイル → インポート」で読み込めます。</source>
        <translation>
            <numerusform>Wrote %n proverb to %1. Import it in Anki with File → Import.</numerusform>
            <numerusform>Wrote %n proverbs to %1. Import them in Anki with File → Import.</numerusform>
        </translation>
    </message>
    <message>
        <source>成績</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>ことわざ</source>
        <translation>proverbs</translation>
    </message>
    <message>
        <source>四字熟語</source>
        <translation>four-character-idioms</translation>
    </message>
</context>
<context>
    <name>NotebookModel</name>
    <message>
        <source>読み</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>漢字</source>
        <translation>Kanji</translation>
    </message>
    <message>
        <source>正解</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>不正解</source>
        <translation>Missed</translation>
    </message>
    <message>
        <source>まだ出会ったことわざはありません。問題を解くと、ここに記録されます。</source>
        <translation>You have not met any proverb yet. Each question you play is recorded here.</translation>
    </message>
    <message>
        <source>苦手なことわざはありません。一度でも不正解になり、正解の回数が不正解の回数より多くないことわざが、ここに出ます。</source>
        <translation>No weak proverbs. The proverbs you have missed at least once and answered right no more often than missed are listed here.</translation>
    </message>
    <message>
        <source>今日復習することわざはありません。答えたことわざは、忘れかけるころにここに出ます。</source>
        <translation>No proverb is due for review today. A proverb you have answered comes back here when you are about to forget it.</translation>
    </message>
    <message>
        <source>未学習</source>
        <translation>New</translation>
    </message>
    <message numerus="yes">
        <source>期限切れ %n日</source>
        <translation>
            <numerusform>Overdue %n day</numerusform>
            <numerusform>Overdue %n days</numerusform>
        </translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>明日</source>
        <translation>Tomorrow</translation>
    </message>
    <message>
        <source>今日思い出せる見込み</source>
        <translation>The chance that you recall it today</translation>
    </message>
    <message>
        <source>次の復習</source>
        <translation>Next Review</translation>
    </message>
    <message>
        <source>想起率</source>
        <translation>Recall</translation>
    </message>
    <message>
        <source>この問題集で出会ったことわざは、まだありません。</source>
        <translation>You have met no proverb of this set yet.</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>ことわざ</source>
        <translation>Proverbs</translation>
    </message>
    <message>
        <source>四字熟語</source>
        <translation>Four-Character Idioms</translation>
    </message>
    <message>
        <source>自作</source>
        <translation>My Questions</translation>
    </message>
    <message>
        <source>・</source>
        <translation>, </translation>
    </message>
    <message>
        <source>（英語）</source>
        <translation>(English) </translation>
    </message>
    <message>
        <source>＊</source>
        <translation>*</translation>
    </message>
    <message>
        <source>意味</source>
        <translation>Meaning</translation>
    </message>
</context>
<context>
    <name>NotebookWindow</name>
    <message>
        <source>ことわざ帳</source>
        <translation>Proverb Notebook</translation>
    </message>
    <message>
        <source>全部(&amp;Z)</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>苦手(&amp;N)</source>
        <translation>&amp;Weak</translation>
    </message>
    <message>
        <source>一度でも不正解になり、正解の回数が不正解の回数より多くないことわざ</source>
        <translation>Proverbs missed at least once and answered right no more often than missed</translation>
    </message>
    <message>
        <source>出会ったことわざ</source>
        <translation>Proverbs met</translation>
    </message>
    <message>
        <source>苦手を自作問題に入れる</source>
        <translation>Add Weak Ones to My Questions</translation>
    </message>
    <message>
        <source>英語の意味は EDICT 辞書（Electronic Dictionary Research and Development Group、CC BY-SA 3.0）によります。＊の付いた意味はこのゲームのために書いたものです。</source>
        <translation>The English meanings come from the EDICT dictionary (Electronic Dictionary Research and Development Group, CC BY-SA 3.0). Meanings marked * were written for this game.</translation>
    </message>
    <message>
        <source>次の復習の日が今日か、もう過ぎたことわざ</source>
        <translation>Proverbs whose next review is today or has passed</translation>
    </message>
    <message>
        <source>並べ替え(&amp;S)</source>
        <translation>&amp;Sort by</translation>
    </message>
    <message>
        <source>並べ替え</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>逆順(&amp;V)</source>
        <translation>Re&amp;verse</translation>
    </message>
    <message>
        <source>選んだことわざ</source>
        <translation>Selected proverb</translation>
    </message>
    <message>
        <source>Ankiに書き出す(&amp;E)…</source>
        <translation>&amp;Export to Anki…</translation>
    </message>
    <message>
        <source>出会ったことわざを、Anki で読み込めるテキストファイルに書き出します</source>
        <translation>Writes the proverbs you have met to a text file that Anki can import</translation>
    </message>
    <message>
        <source>ことわざ</source>
        <translation>Proverbs</translation>
    </message>
    <message>
        <source>今日の復習（%1）(&amp;T)</source>
        <translation>Due &amp;Today (%1)</translation>
    </message>
    <message>
        <source>一覧でことわざを選ぶと、ここに全部が出ます。</source>
        <translation>Select a proverb in the list to read all of it here.</translation>
    </message>
    <message>
        <source>＊</source>
        <translation>*</translation>
    </message>
    <message>
        <source>（この意味はゲームのために書いたもので、辞書 EDICT にはありません）</source>
        <translation>(This meaning was written for the game; the EDICT dictionary lacks it.)</translation>
    </message>
    <message>
        <source>（このことわざの漢字と意味は、意味のファイルにありません）</source>
        <translation>(The meanings file has no kanji or meaning for this proverb.)</translation>
    </message>
    <message>
        <source>正解 %1 回、不正解 %2 回</source>
        <translation>Right: %1, missed: %2</translation>
    </message>
    <message>
        <source>（苦手）</source>
        <translation> (weak)</translation>
    </message>
    <message>
        <source>最後に出会った日：%1</source>
        <translation>Last met: %1</translation>
    </message>
    <message>
        <source>次の復習：%1。今日思い出せる見込みは %2 です。</source>
        <translation>Next review: %1. The chance that you recall it today: %2.</translation>
    </message>
    <message>
        <source>未学習：答えの記録が始まってから、まだ答えていません。次に答えると、復習の日が決まります。</source>
        <translation>New: not answered since the answer log began. Its next answer sets the day of its review.</translation>
    </message>
    <message>
        <source>問題集(&amp;Q)</source>
        <translation>&amp;Question Set</translation>
    </message>
    <message>
        <source>問題集</source>
        <translation>Question Set</translation>
    </message>
    <message>
        <source>出会ったことわざは %1 個、一度でも正解したのは %2 個です。</source>
        <translation>You have met %1 proverbs and answered %2 right at least once.</translation>
    </message>
    <message>
        <source>自作問題で出会ったのは %1 個、一度でも正解したのは %2 個です。</source>
        <translation>Of My Questions you have met %1 and answered %2 right at least once.</translation>
    </message>
    <message>
        <source>問題集「%1」の %2 個のうち、出会ったのは %3 個、一度でも正解したのは %4 個です。</source>
        <translation>Of the %2 questions of the set %1 you have met %3 and answered %4 right at least once.</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>All</translation>
    </message>
    <message>
        <source>英語：</source>
        <translation>English: </translation>
    </message>
    <message>
        <source>問題集：%1</source>
        <translation>Question set: %1</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>クレジット：© 2026 Kotobamazeccha Project</source>
        <translation>Credits: © 2026 Kotobamazeccha Project</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>覚えたことわざの数 (最近%1日)</source>
        <translation>Proverbs known (last %1 days)</translation>
    </message>
    <message>
        <source>覚えたことわざ</source>
        <translation>Proverbs known</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>M/d</source>
        <comment>a day on the axis of a chart (QDateTime format)</comment>
        <translation>MMM d</translation>
    </message>
    <message>
        <source>覚えたことわざの数</source>
        <translation>Proverbs known</translation>
    </message>
    <message>
        <source>終えたゲームの得点</source>
        <translation>Scores of finished games</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>低</source>
        <comment>the low level, in the chart&apos;s legend</comment>
        <translation>Low</translation>
    </message>
    <message>
        <source>中</source>
        <comment>the middle level, in the chart&apos;s legend</comment>
        <translation>Middle</translation>
    </message>
    <message>
        <source>高</source>
        <comment>the high level, in the chart&apos;s legend</comment>
        <translation>High</translation>
    </message>
    <message>
        <source>ハイスコア</source>
        <translation>High score</translation>
    </message>
    <message>
        <source>この%1日に覚えたことわざはまだありません。問題に正解すると、覚えたことわざの数がここに日ごとに出ます。</source>
        <translation>No proverb known in these %1 days yet. Answer questions right, and the number of proverbs you know shows here day by day.</translation>
    </message>
    <message>
        <source>今日 %1、%2日間で最も多い日 %3</source>
        <translation>today %1, most in %2 days %3</translation>
    </message>
    <message>
        <source>yyyy/M</source>
        <comment>a month on the axis of a chart (QDateTime format)</comment>
        <translation>MMM yyyy</translation>
    </message>
    <message>
        <source>終えたゲームはまだありません。ゲームオーバーかゲームクリアまで遊ぶと、その得点がここに出ます。</source>
        <translation>No finished game yet. Play a game to its game over or game clear, and its score shows here.</translation>
    </message>
    <message numerus="yes">
        <source>%n ゲーム、最高 %1 点、ハイスコア %2 点</source>
        <translation>
            <numerusform>%n game, best %1 points, high score %2</numerusform>
            <numerusform>%n games, best %1 points, high score %2</numerusform>
        </translation>
    </message>
    <message>
        <source>覚えたことわざ %1</source>
        <translation>Proverbs known: %1</translation>
    </message>
    <message numerus="yes">
        <source>最近%nゲームの平均 %1 点</source>
        <translation>
            <numerusform>Last game: %1 points</numerusform>
            <numerusform>Last %n games: %1 points on average</numerusform>
        </translation>
    </message>
    <message>
        <source>終えたゲームなし</source>
        <translation>No finished game</translation>
    </message>
    <message>
        <source>ハイスコア %1 点</source>
        <translation>High score: %1</translation>
    </message>
    <message>
        <source>成績</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>QuestionSet</name>
    <message>
        <source>問題集のファイルが壊れています。</source>
        <translation>The question set&apos;s file is damaged.</translation>
    </message>
    <message>
        <source>最初の行に問題の数がありません。</source>
        <translation>Its first line does not give the number of questions.</translation>
    </message>
    <message>
        <source>%1行目が問題として読めません。</source>
        <translation>Line %1 cannot be read as a question.</translation>
    </message>
    <message>
        <source>問題の数が最初の行の%1問と違います（%2問）。</source>
        <translation>It holds %2 questions, not the %1 its first line gives.</translation>
    </message>
</context>
<context>
    <name>QuestionSetMenu</name>
    <message>
        <source>ことわざ</source>
        <translation>Proverbs</translation>
    </message>
    <message>
        <source>四字熟語</source>
        <translation>Four-Character Idioms</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>%1（%2問）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>次に新しいゲームを始めたときから、この問題集で出題します。</source>
        <translation>Questions come from this set from the next new game on.</translation>
    </message>
    <message>
        <source>この問題集は選べません。ヘルプの「問題集」を見てください。</source>
        <translation>This set cannot be chosen. See “Question sets” in the help.</translation>
    </message>
</context>
<context>
    <name>SpeechMessages</name>
    <message>
        <source>だい%1もん</source>
        <translation>Question %1.</translation>
    </message>
    <message>
        <source>%1てん</source>
        <translation>%1 points.</translation>
    </message>
    <message>
        <source>だい%1もん、%2てん、ちゅうだんちゅう</source>
        <translation>Question %1, %2 points, paused.</translation>
    </message>
    <message>
        <source>せいかい。%1てん かくとく、ごうけい %2てん</source>
        <translation>Right! %1 points won, %2 in all.</translation>
    </message>
    <message>
        <source>じかんぎれ。こたえは</source>
        <translation>Time is up. The answer was</translation>
    </message>
    <message>
        <source>%1もん クリア。とくてん %2、もくひょう %3</source>
        <translation>%1 questions cleared. Score %2, target %3.</translation>
    </message>
    <message>
        <source>ゲームオーバー。とくてん %1、もくひょう %2。エンターキーで さいしょから はじめます</source>
        <translation>Game over. Score %1, target %2. Press Enter to start again.</translation>
    </message>
    <message>
        <source>ゲームクリア。とくてん %1。エンターキーで さいしょから はじめます</source>
        <translation>Game clear! Score %1. Press Enter to start again.</translation>
    </message>
    <message>
        <source>しんきろく たっせい</source>
        <translation>New high score!</translation>
    </message>
    <message>
        <source>エンターキーで つぎの もんだいを はじめます</source>
        <translation>Press Enter for the next question.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>問題文の表示時間</source>
        <translation>Display time</translation>
    </message>
    <message>
        <source>小</source>
        <comment>the short display time, over the track bar</comment>
        <translation>Short</translation>
    </message>
    <message>
        <source>中</source>
        <comment>the middle display time, over the track bar</comment>
        <translation>Mid</translation>
    </message>
    <message>
        <source>大</source>
        <comment>the long display time, over the track bar</comment>
        <translation>Long</translation>
    </message>
    <message>
        <source>再開</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>最初から(&amp;S)</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>終了(&amp;E)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>レベル(&amp;L)</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>高(&amp;D)</source>
        <translation>&amp;High</translation>
    </message>
    <message>
        <source>中(&amp;M)</source>
        <translation>&amp;Medium</translation>
    </message>
    <message>
        <source>低(&amp;E)</source>
        <translation>&amp;Low</translation>
    </message>
    <message>
        <source>自作問題(&amp;J)</source>
        <translation>My &amp;Questions</translation>
    </message>
    <message>
        <source>優先的に使う(&amp;Y)</source>
        <translation>Ask Them &amp;First</translation>
    </message>
    <message>
        <source>優先的に使わない(&amp;N)</source>
        <translation>&amp;Mix Them In</translation>
    </message>
    <message>
        <source>作成／編集(&amp;C)</source>
        <translation>&amp;Create/Edit</translation>
    </message>
    <message>
        <source>再生(&amp;P)</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>停止(&amp;S)</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>曲の選択(&amp;C)</source>
        <translation>&amp;Choose Music...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Midiファイル(*.mid)|*.mid</source>
        <translation>MIDI files (*.mid)|*.mid</translation>
    </message>
    <message>
        <source>曲の選択</source>
        <translation>Choose Music</translation>
    </message>
    <message>
        <source>ＢＧＭ読み込み中...</source>
        <translation>Loading music...</translation>
    </message>
    <message>
        <source>前回の続きからゲームを始めますか？</source>
        <translation>Continue the game you saved last time?</translation>
    </message>
    <message>
        <source>Enterキーを押すとゲームを再開します。</source>
        <translation>Press Enter to play again.</translation>
    </message>
    <message>
        <source>新記録達成！</source>
        <translation>New Record!</translation>
    </message>
    <message>
        <source>Enterキーを押すと最初からゲームを始めます。</source>
        <translation>Press Enter to start a new game.</translation>
    </message>
    <message>
        <source>ゲームを保存しますか？
以前のデータは破棄されます。</source>
        <translation>Save the game?
A game saved before will be replaced.</translation>
    </message>
    <message>
        <source>BGM(&amp;B)</source>
        <translation>&amp;Music</translation>
    </message>
    <message>
        <source>%1
を開くプログラムが見つかりません。
テキストエディターで開いて、自分の問題を1行に1問ずつ書いてください。</source>
        <translation>No program was found to open
%1
Open it in a text editor and write your own questions, one on each line.</translation>
    </message>
    <message>
        <source>ことわざ帳(&amp;K)</source>
        <translation>&amp;Proverb Notebook</translation>
    </message>
    <message>
        <source>問題</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>この問題の得点</source>
        <translation>Points of this question</translation>
    </message>
    <message>
        <source>合計得点／目標点</source>
        <translation>Total score / target</translation>
    </message>
    <message>
        <source>正解</source>
        <translation>Right answer</translation>
    </message>
    <message>
        <source>問題番号</source>
        <translation>Question number</translation>
    </message>
    <message>
        <source>ハイスコア</source>
        <translation>High score</translation>
    </message>
    <message>
        <source>ブロックの結果</source>
        <translation>Block result</translation>
    </message>
    <message>
        <source>評価</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>GAME OVER!!</source>
        <translation>GAME OVER!!</translation>
    </message>
    <message>
        <source>正解！！</source>
        <translation>Correct!!</translation>
    </message>
    <message>
        <source>答え</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>問題のことわざを入力します</source>
        <translation>Type the proverb of the question</translation>
    </message>
    <message>
        <source>次の問題を始めます</source>
        <translation>Starts the next question</translation>
    </message>
    <message>
        <source>一時停止した問題を続けます</source>
        <translation>Goes on with the paused question</translation>
    </message>
    <message>
        <source>BGMプレーヤー</source>
        <translation>Music player</translation>
    </message>
    <message>
        <source>今日の復習：%1個</source>
        <comment>how many proverbs are due for review today</comment>
        <translation>Due today: %1</translation>
    </message>
    <message>
        <source>復習(&amp;R)</source>
        <translation>&amp;Review</translation>
    </message>
    <message>
        <source>期限の来たことわざを先に出す(&amp;D)</source>
        <translation>&amp;Due Proverbs First</translation>
    </message>
    <message>
        <source>読み上げ(&amp;S)</source>
        <translation>&amp;Speak</translation>
    </message>
    <message>
        <source>問題をもう一度読み上げる(&amp;R)</source>
        <translation>&amp;Read the Question Again</translation>
    </message>
    <message>
        <source>問題集(&amp;Q)</source>
        <translation>Question &amp;Set</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>コトバマゼッチャのバージョン情報</source>
        <translation>About コトバマゼッチャ</translation>
    </message>
    <message>
        <source>コトバマゼッチャ&#x3000;Ver 2.11 </source>
        <translation>コトバマゼッチャ Ver 2.11 </translation>
    </message>
    <message>
        <source>製作者のウェブサイト</source>
        <translation>The maker&apos;s website</translation>
    </message>
</context>
</TS>
