#!/usr/bin/env python3
"""Rebuilds a candidates file for build_lexicon.py from the generated lexicon
files, for regenerating when the npm bootstrap is not at hand: the English
of every "wordnet" record and the sound-change flags its alternate keys show
(IS_SD softened final consonant, IS_UD dropped vowel, F_SD verb t -> d;
NONE where a stem has no alternate key).

usage: candidates_from_lexicon.py DATA_DIR OUT.tsv
"""
import re,sys
recs=[];alts={}
for f in ['lexicon-nouns.txt','lexicon-verbs.txt','lexicon-adjectives.txt','function-words.txt']:
    for line in open(sys.argv[1]+'/'+f,encoding='utf-8'):
        if line.startswith('#') or not line.strip(): continue
        x=line.rstrip('\n').split(';')
        m=re.match(r'stem of (\S+) before',x[9])
        if m: alts.setdefault(m.group(1),[]).append((x[0].rstrip('*').replace('(F)',''), x[1]=='..PP..'))
        else: recs.append(x)
pos={'..FF..':'n','..PP..':'v','..VV..':'a','..DD..':'b'}
out=open(sys.argv[2],'w',encoding='utf-8')
for x in recs:
    k=x[0].replace('(F)','');p=pos.get(x[1])
    if not p: continue
    fl=set()
    for a,verbal in alts.get(k,[]):
        if len(a)==len(k): fl.add('F_SD' if verbal else 'IS_SD')
        else: fl.add('IS_UD')
    if not fl: fl.add('NONE')
    if x[9]!='wordnet': p='core'
    out.write('\t'.join([k,p,' '.join(sorted(fl)),'1','0',x[3]])+'\n')
