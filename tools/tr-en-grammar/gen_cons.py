import sys
OUT = sys.argv[1]
HDR = """# Constructions written as one word: "<possessed noun> var/yok" forms of
# ihtiyaç (need): ihtiyacım var -> I need; aynı fikirde + copula: aynı
# fikirdeyim -> I agree. The compound scan joins the words
# with "_" when the joined key exists, and the joined word is then one verb.
# Fields: key;EK;KOD;ING;YAD;YED;DING;YING;YYING;YDEK
#  EK    "..HN..": a construction verb (its own class, so that the clause
#        templates V_..HN in rules-verb-templates.txt put its object after it)
#  ING   English verb, YAD its past form
#  YING  the verb code (person, auxiliary, tense, form, polarity, mood,
#        extra) as the suffix chains give it: AB10AO0 I need, CC1SAO0 he
#        needs, AG20AO0 I needed, AB10BO0 I don't need, BB10A?0 do you need
# Verbs that govern a verbal noun ("ZV_" keys, EK "..ZV.."): see GOVERNORS
# in tools/tr-en-grammar/gen_cons.py.
"""
persons = [('ihtiyacım', 'A'), ('ihtiyacın', 'B'), ('ihtiyacı', 'C'), ('ihtiyacımız', 'D'),
           ('ihtiyacınız', 'B'), ('ihtiyaçları', 'E')]
rows = []
def code(p, past, neg, q):
    if past:
        return p + 'G20' + ('B' if neg else 'A') + ('?' if q else 'O') + '0'
    aux, form = ('C', 'S') if p == 'C' else ('B', '0')
    return p + aux + '1' + form + ('B' if neg else 'A') + ('?' if q else 'O') + '0'
for noun, p in persons:
    for tail, past, neg in [('var', False, False), ('vardı', True, False), ('yok', False, True), ('yoktu', True, True)]:
        rows.append('%s_%s;..HN..;;need;needed;;;%s;;' % (noun, tail, code(p, past, neg, False)))
        for qp in (['mı'] if tail in ('var', 'vardı') else ['mu']):
            rows.append('%s_%s_%s;..HN..;;need;needed;;;%s;;' % (noun, tail, qp, code(p, past, neg, True)))
# A verb that governs a verbal noun in a case (sigara içmeyi bıraktım: I
# stopped smoking; uyumaya çalış: try to sleep; yapmaktan nefret ederim: I
# hate doing): "ZV_" + the governing verb's stem (words joined by "_") + "_"
# + the verbal noun's case (E accusative -meyi, G dative -meye, J ablative
# -mekten). ING the English verb, YAD its past, YED the form of the verb it
# governs: "ing" (stop smoking) or "to" (try to sleep; like, hate and start
# take "to" as everyday English mostly writes them) or "bare": the plain verb
# after an imperative (bulmaya git: go find), "to" otherwise (went to see).
GOVERNORS = [
    ('bırak', 'E', 'stop', 'stopped', 'ing'), ('kes', 'E', 'stop', 'stopped', 'ing'),
    ('dene', 'E', 'try', 'tried', 'to'), ('bitir', 'E', 'finish', 'finished', 'ing'),
    ('hatırla', 'E', 'remember', 'remembered', 'ing'), ('özle', 'E', 'miss', 'missed', 'ing'),
    ('sev', 'E', 'like', 'liked', 'to'), ('unut', 'E', 'forget', 'forgot', 'to'),
    ('öğren', 'E', 'learn', 'learned', 'to'), ('reddet', 'E', 'refuse', 'refused', 'to'),
    ('devam_et', 'G', 'keep', 'kept', 'ing'), ('çalış', 'G', 'try', 'tried', 'to'),
    ('başla', 'G', 'start', 'started', 'to'), ('git', 'G', 'go', 'went', 'bare'),
    ('karar_ver', 'G', 'decide', 'decided', 'to'), ('nefret_et', 'J', 'hate', 'hated', 'to'),
    ('hoşlan', 'J', 'like', 'liked', 'to'), ('vazgeç', 'J', 'give_up', 'gave_up', 'ing'),
    ('kaçın', 'J', 'avoid', 'avoided', 'ing'), ('kork', 'J', 'be_afraid_of', 'was_afraid_of', 'ing'),
]
for stem, case, ing, past, form in GOVERNORS:
    rows.append('ZV_%s_%s;..ZV..;;%s;%s;%s;;;;verb + verbal noun' % (stem, case, ing, past, form))
# aynı fikirde (of the same opinion) with the copula is the verb agree:
# aynı fikirdeyim -> I agree, aynı fikirde değildik -> we didn't agree,
# aynı fikirde değil misin -> don't you agree
AGREE_PERSONS = [('A', 'yim', 'ydim', 'değilim', 'değildim'), ('B', 'sin', 'ydin', 'değilsin', 'değildin'),
                 ('C', '', 'ydi', 'değil', 'değildi'), ('D', 'yiz', 'ydik', 'değiliz', 'değildik'),
                 ('B', 'siniz', 'ydiniz', 'değilsiniz', 'değildiniz'), ('E', 'ler', 'ydiler', 'değiller',
                                                                        'değildiler')]
QUESTION = {'A': 'miyim', 'B': 'misin', 'C': 'mi', 'D': 'miyiz', 'E': 'mi'}
for p, pres, past, neg, negpast in AGREE_PERSONS:
    forms = [('aynı_fikirde' + pres, False, False, False), ('aynı_fikirde' + past, True, False, False),
             ('aynı_fikirde_' + neg, False, True, False), ('aynı_fikirde_' + negpast, True, True, False)]
    q = 'misiniz' if pres == 'siniz' else QUESTION[p]
    forms += [('aynı_fikirde_' + q, False, False, True), ('aynı_fikirde_değil_' + q, False, True, True)]
    for key, past_, neg_, q_ in forms:
        if not any(r.startswith(key + ';') for r in rows):  # mi: he, not they
            rows.append('%s;..HN..;;agree;agreed;;;%s;;' % (key, code(p, past_, neg_, q_)))
with open(OUT + '/rules-constructions.txt', 'w', encoding='utf-8') as f:
    f.write(HDR)
    for r in sorted(rows):
        f.write(r + '\n')
