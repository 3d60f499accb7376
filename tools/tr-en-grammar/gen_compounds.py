#!/usr/bin/env python3
"""Writes data/tr-en/lexicon-compound-verbs.txt: verbs made of a word and a
light verb (tamir et- "repair", geç kal- "be late", şarkı söyle- "sing").

usage: gen_compounds.py DATA_DIR
The analyser joins a word with the verb after it when the key
"word_verbstem" exists (the verb stem as the dictionary writes it: et, ol,
yap ...), so one key per compound covers every inflection of the verb.
Keys that another file already holds are left out.
"""
import glob
import os
import sys

OUT = sys.argv[1]

IRREGULAR = dict(p.split(':') for p in """
be:was become:became bring:brought buy:bought catch:caught come:came do:did drink:drank drive:drove
eat:ate fall:fell feel:felt fight:fought find:found get:got give:gave go:went have:had hear:heard
hold:held keep:kept know:knew leave:left let:let lie:lied make:made mean:meant meet:met pay:paid
put:put ride:rode run:ran say:said see:saw sell:sold send:sent set:set shake:shook sing:sang sit:sat
sleep:slept speak:spoke spend:spent stand:stood swear:swore swim:swam take:took teach:taught tell:told
think:thought throw:threw understand:understood wake:woke wear:wore win:won write:wrote forgive:forgave
draw:drew build:built quit:quit shoot:shot lose:lost run:ran bet:bet lead:led hurt:hurt cost:cost
hit:hit cut:cut shut:shut upset:upset begin:began forget:forgot hide:hid feed:fed bleed:bled rise:rose
break:broke choose:chose freeze:froze steal:stole blow:blew grow:grew fly:flew lend:lent withdraw:withdrew
""".split())
DOUBLE = {'plan', 'stop', 'shop', 'drop', 'chat', 'nod', 'beg', 'rob', 'hug', 'jog', 'admit', 'regret',
          'prefer', 'permit', 'ship', 'skip', 'slap', 'grab', 'nap', 'clap', 'flip', 'step', 'ban',
          'commit', 'control'}


def past(eng):
    head, _, rest = eng.partition('_')
    tail = '_' + rest if rest else ''
    if head in IRREGULAR:
        return IRREGULAR[head] + tail
    if head in DOUBLE:
        return head + head[-1] + 'ed' + tail
    if head.endswith('e'):
        return head + 'd' + tail
    if head.endswith('y') and head[-2:-1] not in ('a', 'e', 'o', 'u'):
        return head[:-1] + 'ied' + tail
    return head + 'ed' + tail


# word light-verb : English (multi-word English joined by "_"), optional
# particle written after the object ("_at": göz at- "glance at").
COMPOUNDS = """
acele et:hurry
alay et:make_fun:_of
alışveriş yap:go_shopping
ara ver:take_a_break
araba sür:drive
aşık ol:fall_in_love:_with
bahis oyna:bet
banyo yap:take_a_bath
başa çık:cope:_with
başarılı ol:succeed
cevap ver:answer
dans et:dance
dikkat et:be_careful
dikkatli ol:be_careful
duş al:take_a_shower
egzersiz yap:exercise
elde et:get
emin ol:be_sure
endişe et:worry
fark et:notice
fotoğraf çek:take_pictures
geri al:take_back
geri ara:call_back
geri dön:come_back
geri gel:come_back
geri getir:bring_back
geri git:go_back
geri ver:give_back
geç kal:be_late
gitar çal:play_the_guitar
göz at:take_a_look:_at
hak et:deserve
hasta ol:get_sick
hata yap:make_a_mistake
haber ver:let_know
hayal et:imagine
hayal kur:dream
hayatta kal:survive
hazır ol:be_ready
hile yap:cheat
hizmet et:serve
iddia et:claim
idare et:manage
ikna et:persuade
imza at:sign
imzala:sign
inkar et:deny
inkâr et:deny
intikam al:take_revenge
iptal et:cancel
istifa et:resign
itaat et:obey
itiraf et:confess
itiraz et:object
izin ver:allow
kahvaltı yap:have_breakfast
kamp yap:camp
karar ver:decide
kavga et:fight
kayıt ol:register
keyif al:enjoy_it
keman çal:play_the_violin
kontrol et:check
merak et:wonder
mezun ol:graduate
mola ver:take_a_break
memnun ol:be_glad
mücadele et:struggle
nefes al:breathe
nefret et:hate
not al:take_notes
ortaya çık:appear
oy ver:vote
önem ver:care:_about
ödünç al:borrow
ödünç ver:lend
park et:park
piknik yap:have_a_picnic
piyano çal:play_the_piano
plan yap:plan
pişman ol:regret
pratik yap:practice
protesto et:protest
razı ol:agree
rezervasyon yap:book
rica et:ask
sahip ol:own
sakin ol:calm_down
seyahat et:travel
sessiz ol:be_quiet
sessiz kal:keep_quiet
sigara iç:smoke
sipariş et:order
sipariş ver:order
sohbet et:chat
söz ver:promise
spor yap:exercise
sürpriz yap:surprise
şaka yap:joke
şarkı söyle:sing
şikayet et:complain
şikâyet et:complain
şüphe et:suspect
takip et:follow
tahmin et:guess
tamir et:fix
tatil yap:go_on_vacation
tavsiye et:recommend
tebrik et:congratulate
tedavi et:treat
tehdit et:threaten
tekrar et:repeat
telefon et:call
temizlik yap:clean_up
teslim et:deliver
teslim ol:surrender
teşekkür et:thank
teşvik et:encourage
terk et:leave
tercih et:prefer
test et:test
tıraş ol:shave
ısrar et:insist
yalan söyle:lie
yardım et:help
yardımcı ol:help
yemek pişir:cook
yemek yap:cook
yemek ye:eat
yemin et:swear
yok et:destroy
yüz yüze gel:meet
zarar ver:hurt
ziyaret et:visit
acı çek:suffer
araba kullan:drive
ateş et:shoot
ayağa kalk:stand_up
başarısız ol:fail
balık tut:fish
dalga geç:make_fun:_of
dava et:sue
ders çalış:study
ders ver:teach
dışarı çık:go_out
dua et:pray
el salla:wave
el sıkış:shake_hands
emekli ol:retire
eve dön:go_home
eve gel:come_home
eve git:go_home
evde kal:stay_home
göz kırp:wink
hamile kal:get_pregnant
hareket et:move
ihanet et:betray
inşa et:build
işe git:go_to_work
işe yara:work
içeri gel:come_in
içeri gir:go_in
kar yağ:snow
kilo al:gain_weight
kilo ver:lose_weight
kulak ver:listen:_to
okula git:go_to_school
özür dile:apologize
parti ver:throw_a_party
rahatsız et:bother
resim çiz:draw
rüya gör:dream
saygı duy:respect
sigarayı bırak:quit_smoking
tadını çıkar:enjoy_it
teklif et:offer
uzak dur:stay_away
yas tut:mourn
yatağa git:go_to_bed
zevk al:enjoy
ışığı aç:turn_on_the_light
ışığı kapat:turn_off_the_light
ışıkları aç:turn_on_the_lights
ışıkları kapat:turn_off_the_lights
televizyonu aç:turn_on_the_TV
televizyonu kapat:turn_off_the_TV
"""

# Light verbs with a noun that English says with one verb (satın al- buy,
# istifra et- throw up, çığlık at- scream): every tense and person of the
# light verb follows, so "satın almalıyım" is "I must buy".
COMPOUNDS += """
satın al:buy
ödeme yap:pay
kayak yap:ski
paten yap:skate
dalış yap:dive
çığlık at:scream
kahkaha at:laugh
tokat at:slap
çimdik at:pinch
volta at:pace
gol at:score
mesaj at:text
ıslık çal:whistle
kapı çal:knock
kapıyı çal:knock:_on_the_door
panik yap:panic
blöf yap:bluff
diyet yap:diet
resim yap:paint
tezahürat yap:cheer
dedikodu yap:gossip
tadilat yap:remodel
meditasyon yap:meditate
antrenman yap:train
yorum yap:comment
iyilik yap:do_a_favor
anlaşma yap:make_a_deal
kahve yap:make_coffee
çay yap:make_tea
şekerleme yap:take_a_nap
numara yap:pretend
rol yap:pretend
hız yap:speed
gürültü yap:make_noise
parti yap:party
çıkış yap:check_out
alıntı yap:quote
ütü yap:iron
yolculuk yap:travel
yolculuk et:travel
bulaşık yıka:do_the_dishes
çamaşır yıka:do_the_laundry
müdahale et:interfere
ihlal et:violate
terfi et:get_promoted
hakaret et:insult
gevezelik et:chatter
berbat et:ruin
firar et:escape
öncülük et:lead
talep et:demand
takdir et:appreciate
flört et:flirt
motive et:motivate
ümit et:hope
anons et:announce
rencide et:offend
hediye et:give
aldırış et:mind
tahrik et:provoke
küfür et:swear
tanıklık et:testify
şok et:shock
israf et:waste
idam et:execute
rekabet et:compete
iltifat et:compliment
pes et:give_up
istifra et:throw_up
davet et:invite
tercüme et:translate
tasarruf et:save
taklit et:imitate
organize et:organize
telaffuz et:pronounce
iflas et:go_bankrupt
şok ol:be_shocked
kör ol:go_blind
sağır ol:go_deaf
sarhoş ol:get_drunk
aday ol:run:_for
mal ol:cost
tatmin ol:be_satisfied
acı ver:hurt
heyecan ver:excite
ilham ver:inspire
tepki ver:react
bilgi ver:inform
ceza ver:punish
poz ver:pose
günlük tut:keep_a_diary
oruç tut:fast
nöbet tut:keep_watch
not tut:take_notes
tuzak kur:set_a_trap
kenara çek:pull_over
işten at:fire
riske at:risk
göze al:risk
işe al:hire
yardım al:get_help
karar al:decide
"""

# Fixed word + verb pairs of everyday speech (iletişime geç- contact, bahse
# gir- bet, uyuya kal- fall asleep, yüzüstü bırak- let down, hayal
# kırıklığına uğrat- disappoint); the compound scan also joins three words
# when the last one carries the verb's endings.
COMPOUNDS += """
iletişime geç:contact
bahse gir:bet
uyuya kal:fall_asleep
hor gör:look_down:_on
yüzüstü bırak:let:_down
tekme at:kick
gözkulak ol:keep_an_eye:_on
göz kulak ol:keep_an_eye:_on
ispiyon et:rat:_on
sınırdışı et:deport
hayal kırıklığına uğrat:disappoint
kafa yor:think_hard
el salla:wave
göz kırp:wink
yazı tura at:toss_a_coin
sabrı taşır:drive_crazy
"""

existing = set()
for fn in glob.glob(os.path.join(OUT, '*.txt')):
    if fn.endswith(('lexicon-compound-verbs.txt', 'lexicon-extra.txt')):
        continue
    for line in open(fn, encoding='utf-8'):
        if line.strip() and not line.startswith('#'):
            existing.add(line.split(';', 1)[0])

rows = {}
for line in COMPOUNDS.strip().splitlines():
    if not line.strip():
        continue
    turkish, eng, *particle = line.split(':')
    words = turkish.split()
    if len(words) < 2:
        continue  # a one-word verb belongs to the main lexicon
    key = '_'.join(words)
    if key in existing or key in rows:
        continue
    rows[key] = ';'.join([key, '..PP..', '', eng, past(eng), particle[0] if particle else '', '', '', '',
                          'word + light verb'])

HDR = """# Verbs made of a word and a light verb: tamir et- (repair), geç kal- (be
# late), şarkı söyle- (sing). Generated by tools/tr-en-grammar/gen_compounds.py.
# The analyser joins the word with the following verb when "word_verbstem"
# is a key; the verb's suffix then belongs to the joined verb.
# Fields: key;EK;KOD;ING;YAD;YED;DING;YING;YYING;YDEK
#  EK "..PP..": a verb;  ING English ("_" joins words);  YAD past form;
#  YED particle written after the object ("_at")
"""
with open(os.path.join(OUT, 'lexicon-compound-verbs.txt'), 'w', encoding='utf-8') as f:
    f.write(HDR)
    for k in sorted(rows):
        f.write(rows[k] + '\n')

# Words the main lexicon lacks: key;class letters;English;past (verbs). A verb
# whose stem changes before a vowel-initial suffix has both keys.
EXTRA = """
zayıfla;PP;lose_weight;lost_weight
zayıfl;PP;lose_weight;lost_weight
eskiy;PP;grow_old;grew_old
şişmanla;PP;gain_weight;gained_weight
şişmanl;PP;gain_weight;gained_weight
zavallı;VV;poor
"""
extra = {}
for line in EXTRA.strip().splitlines():
    key, cls, eng, *past = line.split(';')
    if key in existing or key in rows:
        continue
    ying = '0C' if cls == 'VV' else ''
    extra[key] = ';'.join([key, '..%s..' % cls, '', eng, past[0] if past else '', '', '', ying, '',
                           'missing from the main lexicon'])
HDR2 = """# Words the main lexicon lacks (lose weight, grow old ...). Generated by
# tools/tr-en-grammar/gen_compounds.py; keys another file holds are left out.
# Fields: key;EK;KOD;ING;YAD;YED;DING;YING;YYING;YDEK
"""
with open(os.path.join(OUT, 'lexicon-extra.txt'), 'w', encoding='utf-8') as f:
    f.write(HDR2)
    for k in sorted(extra):
        f.write(extra[k] + '\n')
