<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ar">
    <context>
        <name>Challenge</name>
        <message>
            <source>الرأس</source>
            <translation>le sommet</translation>
        </message>
        <message>
            <source>مركز التماثل</source>
            <translation>le centre de symétrie</translation>
        </message>
        <message>
            <source>خطا التقارب</source>
            <translation>les asymptotes</translation>
        </message>
        <message>
            <source>اتجاه المنحنى</source>
            <translation>le sens de variation</translation>
        </message>
        <message>
            <source>التمدد الرأسي</source>
            <translation>la dilatation verticale</translation>
        </message>
        <message>
            <source>أحسنت! المنحنى يطابق المنحنى المطلوب.</source>
            <translation>Bravo ! La courbe correspond à la courbe demandée.</translation>
        </message>
        <message>
            <source>%1، %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>لا يطابق المنحنى المطلوب بعد.</source>
            <translation>La courbe ne correspond pas encore à la courbe demandée.</translation>
        </message>
        <message>
            <source>%1 صحيح: %2.</source>
            <translation>%1 Juste : %2.</translation>
        </message>
        <message>
            <source>%1 غير صحيح: %2.</source>
            <translation>%1 Pas encore juste : %2.</translation>
        </message>
    </context>
    <context>
        <name>Families</name>
        <message>
            <source>المعامل أمام القوس في الدالة التربيعية والتكعيبية</source>
            <translation>le coefficient devant la parenthèse dans la fonction carré et cube</translation>
        </message>
        <message>
            <source>معامل س داخل القوس في الدالة التربيعية والتكعيبية</source>
            <translation>le coefficient de x dans la parenthèse de la fonction carré et cube</translation>
        </message>
        <message>
            <source>العدد المطروح داخل القوس في الدالة التربيعية والتكعيبية</source>
            <translation>le nombre soustrait dans la parenthèse de la fonction carré et cube</translation>
        </message>
        <message>
            <source>أس الدالة التربيعية والتكعيبية</source>
            <translation>l’exposant de la fonction carré et cube</translation>
        </message>
        <message>
            <source>العدد المضاف في الدالة التربيعية والتكعيبية</source>
            <translation>le nombre ajouté dans la fonction carré et cube</translation>
        </message>
        <message>
            <source>بسط الدالة الكسرية</source>
            <translation>le numérateur de la fonction homographique</translation>
        </message>
        <message>
            <source>العدد المطروح من س في مقام الدالة الكسرية</source>
            <translation>le nombre soustrait à x au dénominateur de la fonction homographique</translation>
        </message>
        <message>
            <source>العدد المضاف في الدالة الكسرية</source>
            <translation>le nombre ajouté dans la fonction homographique</translation>
        </message>
        <message>
            <source>المعامل أمام القيمة المطلقة في دالة المقياس</source>
            <translation>le coefficient devant la valeur absolue dans la fonction valeur absolue</translation>
        </message>
        <message>
            <source>معامل س داخل القيمة المطلقة في دالة المقياس</source>
            <translation>le coefficient de x dans la valeur absolue de la fonction valeur absolue</translation>
        </message>
        <message>
            <source>العدد المطروح داخل القيمة المطلقة في دالة المقياس</source>
            <translation>le nombre soustrait dans la valeur absolue de la fonction valeur absolue</translation>
        </message>
        <message>
            <source>العدد المضاف في دالة المقياس</source>
            <translation>le nombre ajouté dans la fonction valeur absolue</translation>
        </message>
        <message>
            <source>الحد الثابت في كثيرة الحدود</source>
            <translation>le terme constant du polynôme</translation>
        </message>
        <message>
            <source>معامل س في كثيرة الحدود</source>
            <translation>le coefficient de x dans le polynôme</translation>
        </message>
        <message>
            <source>معامل القوة الأولى في كثيرة الحدود</source>
            <translation>le coefficient de la première puissance du polynôme</translation>
        </message>
        <message>
            <source>أس القوة الأولى في كثيرة الحدود</source>
            <translation>l’exposant de la première puissance du polynôme</translation>
        </message>
        <message>
            <source>معامل القوة الثانية في كثيرة الحدود</source>
            <translation>le coefficient de la seconde puissance du polynôme</translation>
        </message>
        <message>
            <source>أس القوة الثانية في كثيرة الحدود</source>
            <translation>l’exposant de la seconde puissance du polynôme</translation>
        </message>
        <message>
            <source>الدالة التربيعية والتكعيبية</source>
            <translation>Fonction carré et cube</translation>
        </message>
        <message>
            <source>بداية مجال الدالة التربيعية والتكعيبية</source>
            <translation>la borne inférieure du domaine de la fonction carré et cube</translation>
        </message>
        <message>
            <source>نهاية مجال الدالة التربيعية والتكعيبية</source>
            <translation>la borne supérieure du domaine de la fonction carré et cube</translation>
        </message>
        <message>
            <source>رسم الدالة التربيعية والتكعيبية</source>
            <translation>Tracer la fonction carré et cube</translation>
        </message>
        <message>
            <source>تغيير لون الدالة التربيعية والتكعيبية</source>
            <translation>Changer la couleur de la fonction carré et cube</translation>
        </message>
        <message>
            <source>الدالة الكسرية</source>
            <translation>Fonction homographique</translation>
        </message>
        <message>
            <source>بداية مجال الدالة الكسرية</source>
            <translation>la borne inférieure du domaine de la fonction homographique</translation>
        </message>
        <message>
            <source>نهاية مجال الدالة الكسرية</source>
            <translation>la borne supérieure du domaine de la fonction homographique</translation>
        </message>
        <message>
            <source>رسم الدالة الكسرية</source>
            <translation>Tracer la fonction homographique</translation>
        </message>
        <message>
            <source>تغيير لون الدالة الكسرية</source>
            <translation>Changer la couleur de la fonction homographique</translation>
        </message>
        <message>
            <source>دالة المقياس</source>
            <translation>Fonction valeur absolue</translation>
        </message>
        <message>
            <source>بداية مجال دالة المقياس</source>
            <translation>la borne inférieure du domaine de la fonction valeur absolue</translation>
        </message>
        <message>
            <source>نهاية مجال دالة المقياس</source>
            <translation>la borne supérieure du domaine de la fonction valeur absolue</translation>
        </message>
        <message>
            <source>رسم دالة المقياس</source>
            <translation>Tracer la fonction valeur absolue</translation>
        </message>
        <message>
            <source>تغيير لون دالة المقياس</source>
            <translation>Changer la couleur de la fonction valeur absolue</translation>
        </message>
        <message>
            <source>كثيرة حدود في الحالة العامة</source>
            <translation>Polynôme, cas général</translation>
        </message>
        <message>
            <source>كثيرة الحدود</source>
            <translation>Polynôme</translation>
        </message>
        <message>
            <source>بداية مجال كثيرة الحدود</source>
            <translation>la borne inférieure du domaine du polynôme</translation>
        </message>
        <message>
            <source>نهاية مجال كثيرة الحدود</source>
            <translation>la borne supérieure du domaine du polynôme</translation>
        </message>
        <message>
            <source>رسم كثيرة الحدود</source>
            <translation>Tracer le polynôme</translation>
        </message>
        <message>
            <source>تغيير لون كثيرة الحدود</source>
            <translation>Changer la couleur du polynôme</translation>
        </message>
    </context>
    <context>
        <name>KeyFeatures</name>
        <message>
            <source>لا قيمة حقيقية للدالة عند أي عدد س، فلا منحنى لها</source>
            <translation>La fonction n’a de valeur réelle en aucun nombre x, elle n’a donc pas de courbe</translation>
        </message>
        <message>
            <source>الدالة ثابتة، ومنحناها مستقيم أفقي: د(س) = %1</source>
            <translation>La fonction est constante et sa courbe est une droite horizontale : f(x) = %1</translation>
        </message>
        <message>
            <source>المنحنى مستقيم: د(س) = %1</source>
            <translation>La courbe est une droite : f(x) = %1</translation>
        </message>
        <message>
            <source>المنحنى قطع مكافئ</source>
            <translation>La courbe est une parabole</translation>
        </message>
        <message>
            <source>المنحنى منحنى دالة من الدرجة الثالثة</source>
            <translation>La courbe est celle d’une fonction du troisième degré</translation>
        </message>
        <message>
            <source>المنحنى قطع زائد</source>
            <translation>La courbe est une hyperbole</translation>
        </message>
        <message>
            <source>المنحنى نصفا مستقيمين يلتقيان في الرأس</source>
            <translation>La courbe est formée de deux demi-droites qui se rejoignent au sommet</translation>
        </message>
        <message>
            <source>المنحنى منحنى قوة أسها %1</source>
            <translation>La courbe est celle d’une puissance d’exposant %1</translation>
        </message>
        <message>
            <source>المنحنى منحنى كثيرة حدود من الدرجة %1</source>
            <translation>La courbe est celle d’un polynôme de degré %1</translation>
        </message>
        <message>
            <source>الدالة مجموع قوى للمتغير س، ليست أسسها كلها أعدادًا صحيحة موجبة</source>
            <translation>La fonction est une somme de puissances de x dont les exposants ne sont pas tous des entiers positifs</translation>
        </message>
        <message>
            <source>%1، لأن %2</source>
            <translation>%1, car %2</translation>
        </message>
        <message>
            <source> و</source>
            <comment>between the reasons a curve is what it is</comment>
            <translation> et </translation>
        </message>
        <message>
            <source>%1: د(س) = %2</source>
            <translation>%1 : f(x) = %2</translation>
        </message>
        <message>
            <source>، </source>
            <comment>between the items of a list</comment>
            <translation>, </translation>
        </message>
        <message>
            <source>مجال التعريف: %1</source>
            <translation>Domaine de définition : %1</translation>
        </message>
        <message>
            <source>المجال المرسوم: %1</source>
            <translation>Intervalle tracé : %1</translation>
        </message>
        <message>
            <source>المنحنى على محور السينات: د(س) = ٠ لكل س من مجال التعريف.</source>
            <translation>La courbe est sur l’axe des abscisses : f(x) = 0 pour tout x du domaine de définition.</translation>
        </message>
        <message>
            <source>لا يقطع المنحنى محور السينات.</source>
            <translation>La courbe ne coupe pas l’axe des abscisses.</translation>
        </message>
        <message>
            <source>يقطع المنحنى محور السينات في %1</source>
            <translation>La courbe coupe l’axe des abscisses en %1</translation>
        </message>
        <message>
            <source>يقطع المنحنى محور الصادات في %1</source>
            <translation>La courbe coupe l’axe des ordonnées en %1</translation>
        </message>
        <message>
            <source>لا يقطع المنحنى محور الصادات، فالعدد ٠ ليس من مجال التعريف.</source>
            <translation>La courbe ne coupe pas l’axe des ordonnées, car 0 n’appartient pas au domaine de définition.</translation>
        </message>
        <message>
            <source>الرأس: %1</source>
            <translation>Sommet : %1</translation>
        </message>
        <message>
            <source>مركز التناظر: %1</source>
            <translation>Centre de symétrie : %1</translation>
        </message>
        <message>
            <source>محور التناظر: %1</source>
            <translation>Axe de symétrie : %1</translation>
        </message>
        <message>
            <source>محورا التناظر: %1</source>
            <translation>Axes de symétrie : %1</translation>
        </message>
        <message>
            <source>ليس للمنحنى محور تناظر ولا مركز تناظر.</source>
            <translation>La courbe n’a ni axe ni centre de symétrie.</translation>
        </message>
        <message>
            <source>نقطة الانقلاب: %1</source>
            <translation>Point d’inflexion : %1</translation>
        </message>
        <message>
            <source>نقاط الانقلاب: %1</source>
            <translation>Points d’inflexion : %1</translation>
        </message>
        <message>
            <source>خط تقارب رأسي: %1</source>
            <translation>Asymptote verticale : %1</translation>
        </message>
        <message>
            <source>خط تقارب أفقي: %1</source>
            <translation>Asymptote horizontale : %1</translation>
        </message>
        <message>
            <source>خط تقارب مائل: %1</source>
            <translation>Asymptote oblique : %1</translation>
        </message>
        <message>
            <source>%1 عند %2</source>
            <comment>an asymptote towards an infinity</comment>
            <translation>%1 en %2</translation>
        </message>
        <message>
            <source>ليس للمنحنى خطوط تقارب.</source>
            <translation>La courbe n’a pas d’asymptote.</translation>
        </message>
        <message>
            <source>المدى: %1</source>
            <translation>Ensemble image : %1</translation>
        </message>
        <message>
            <source> وعلى </source>
            <comment>between intervals</comment>
            <translation> et sur </translation>
        </message>
        <message>
            <source>الدالة متزايدة على %1</source>
            <translation>La fonction est croissante sur %1</translation>
        </message>
        <message>
            <source>الدالة متناقصة على %1</source>
            <translation>La fonction est décroissante sur %1</translation>
        </message>
        <message>
            <source>الدالة ثابتة على %1</source>
            <translation>La fonction est constante sur %1</translation>
        </message>
        <message>
            <source>ليس للدالة قيم قصوى.</source>
            <translation>La fonction n’a pas d’extremum.</translation>
        </message>
        <message>
            <source>قيمة عظمى مطلقة %1 عند س = %2%3</source>
            <translation>Maximum absolu %1 en x = %2%3</translation>
        </message>
        <message>
            <source>قيمة عظمى محلية %1 عند س = %2%3</source>
            <translation>Maximum local %1 en x = %2%3</translation>
        </message>
        <message>
            <source>قيمة صغرى مطلقة %1 عند س = %2%3</source>
            <translation>Minimum absolu %1 en x = %2%3</translation>
        </message>
        <message>
            <source>قيمة صغرى محلية %1 عند س = %2%3</source>
            <translation>Minimum local %1 en x = %2%3</translation>
        </message>
        <message>
            <source>، عند طرف المجال</source>
            <translation>, à une borne du domaine</translation>
        </message>
        <message>
            <source>الدالة زوجية: منحناها متماثل حول محور الصادات.</source>
            <translation>La fonction est paire : sa courbe est symétrique par rapport à l’axe des ordonnées.</translation>
        </message>
        <message>
            <source>الدالة فردية: منحناها متماثل حول نقطة الأصل.</source>
            <translation>La fonction est impaire : sa courbe est symétrique par rapport à l’origine.</translation>
        </message>
        <message>
            <source>الدالة زوجية وفردية معًا، فهي الدالة الصفرية.</source>
            <translation>La fonction est à la fois paire et impaire, c’est donc la fonction nulle.</translation>
        </message>
        <message>
            <source>الدالة ليست زوجية ولا فردية.</source>
            <translation>La fonction n’est ni paire ni impaire.</translation>
        </message>
        <message>
            <source>س</source>
            <translation>x</translation>
        </message>
        <message>
            <source>إشارة د′(س)</source>
            <translation>Signe de f′(x)</translation>
        </message>
        <message>
            <source>تغيّرات د(س)</source>
            <translation>Variations de f(x)</translation>
        </message>
        <message>
            <source>لا قيمة للدالة عند س = %1</source>
            <translation>la fonction n’a pas de valeur en x = %1</translation>
        </message>
        <message>
            <source>من س = %1 إلى س = %2 تبقى د(س) = %3</source>
            <translation>de x = %1 à x = %2, f(x) reste égale à %3</translation>
        </message>
        <message>
            <source>من س = %1 إلى س = %2 تتزايد د(س) من %3 إلى %4</source>
            <translation>de x = %1 à x = %2, f(x) croît de %3 à %4</translation>
        </message>
        <message>
            <source>من س = %1 إلى س = %2 تتناقص د(س) من %3 إلى %4</source>
            <translation>de x = %1 à x = %2, f(x) décroît de %3 à %4</translation>
        </message>
        <message>
            <source>من س = %1 إلى س = %2 تتزايد د(س)</source>
            <translation>de x = %1 à x = %2, f(x) croît</translation>
        </message>
        <message>
            <source>من س = %1 إلى س = %2 تتناقص د(س)</source>
            <translation>de x = %1 à x = %2, f(x) décroît</translation>
        </message>
        <message>
            <source>؛ </source>
            <comment>between the sentences of the table in words</comment>
            <translation> ; </translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;b&gt;تغيّرت بعد آخر رسم لهذه الدالة:&lt;/b&gt; %1. الخصائص هنا للقيم التي رُسم بها المنحنى، لا لما في الخانات الآن.&lt;/p&gt;</source>
            <translation>&lt;p&gt;&lt;b&gt;Modifié depuis le dernier tracé de cette fonction :&lt;/b&gt; %1. Les propriétés indiquées ici sont celles des valeurs avec lesquelles la courbe a été tracée, pas de ce que contiennent les cases maintenant.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;توقف الرسم قبل أن يحتاج إلى %1، فلا تُعرف خصائص المنحنى.&lt;/p&gt;</source>
            <translation>&lt;p&gt;Le tracé s’est arrêté avant d’avoir besoin de %1, les propriétés de la courbe ne sont donc pas connues.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>جدول التغيرات</source>
            <translation>Tableau de variations</translation>
        </message>
    </context>
    <context>
        <name>NumberText</name>
        <message>
            <source>(%1، %2)</source>
            <translation>(%1 ; %2)</translation>
        </message>
        <message>
            <source>%1%2، %3%4</source>
            <translation>%1%2 ; %3%4</translation>
        </message>
        <message>
            <source>ح</source>
            <translation>ℝ</translation>
        </message>
        <message>
            <source>ح − {%1}</source>
            <translation>ℝ \ {%1}</translation>
        </message>
        <message>
            <source>س</source>
            <translation>x</translation>
        </message>
        <message>
            <source>س = %1</source>
            <translation>x = %1</translation>
        </message>
        <message>
            <source>ص = %1</source>
            <translation>y = %1</translation>
        </message>
        <message>
            <source>؟</source>
            <translation>?</translation>
        </message>
    </context>
    <context>
        <name>Overlays</name>
        <message>
            <source>رسم الشبكة</source>
            <translation>Tracer la grille</translation>
        </message>
        <message>
            <source>مسح الشبكة</source>
            <translation>Effacer la grille</translation>
        </message>
        <message>
            <source>رسم المحاور</source>
            <translation>Tracer les axes</translation>
        </message>
        <message>
            <source>مسح المحاور</source>
            <translation>Effacer les axes</translation>
        </message>
    </context>
    <context>
        <name>PictureRender</name>
        <message>
            <source>و%1 منحنيات أخرى</source>
            <comment>two or more</comment>
            <translation>et %1 autres courbes</translation>
        </message>
        <message>
            <source>رسم من كورفيستا</source>
            <translation>Dessin réalisé avec Korvesta</translation>
        </message>
        <message>
            <source>الاسم: %1    الصف: %2    التاريخ: %2</source>
            <translation>Nom : %1    Classe : %2    Date : %2</translation>
        </message>
        <message>
            <source>ورقة عمل: ارسم منحنى كل دالة من الدوال الآتية</source>
            <translation>Fiche d’exercices : tracer la courbe de chacune des fonctions suivantes</translation>
        </message>
        <message>
            <source>ورقة عمل: الحل</source>
            <translation>Fiche d’exercices : corrigé</translation>
        </message>
        <message>
            <source>ورقة عمل</source>
            <translation>Fiche d’exercices</translation>
        </message>
        <message>
            <source>؟</source>
            <translation>?</translation>
        </message>
        <message>
            <source>%1    المجال [%2 ، %3]</source>
            <translation>%1    domaine [%2 ; %3]</translation>
        </message>
    </context>
    <context>
        <name>Transformation</name>
        <message>
            <source>%1 وحدة</source>
            <comment>less than one unit</comment>
            <translation>%1 unité</translation>
        </message>
        <message numerus="yes">
            <source>%n وحدة</source>
            <comment>a whole number of units</comment>
            <translation>
                <numerusform>%n unité</numerusform>
                <numerusform>%n unités</numerusform>
            </translation>
        </message>
        <message>
            <source>س</source>
            <translation>x</translation>
        </message>
        <message>
            <source>انسحاب أفقي %1 إلى اليمين</source>
            <translation>translation horizontale de %1 vers la droite</translation>
        </message>
        <message>
            <source>انسحاب أفقي %1 إلى اليسار</source>
            <translation>translation horizontale de %1 vers la gauche</translation>
        </message>
        <message>
            <source>انسحاب رأسي %1 إلى الأعلى</source>
            <translation>translation verticale de %1 vers le haut</translation>
        </message>
        <message>
            <source>انسحاب رأسي %1 إلى الأسفل</source>
            <translation>translation verticale de %1 vers le bas</translation>
        </message>
        <message>
            <source>تمدد رأسي بمعامل %1</source>
            <translation>dilatation verticale de rapport %1</translation>
        </message>
        <message>
            <source>تضييق رأسي بمعامل %1</source>
            <translation>contraction verticale de rapport %1</translation>
        </message>
        <message>
            <source>انعكاس في محور السينات</source>
            <translation>symétrie par rapport à l’axe des abscisses</translation>
        </message>
        <message>
            <source>تمدد أفقي بمعامل %1</source>
            <translation>dilatation horizontale de rapport %1</translation>
        </message>
        <message>
            <source>تضييق أفقي بمعامل %1</source>
            <translation>contraction horizontale de rapport %1</translation>
        </message>
        <message>
            <source>انعكاس في محور الصادات</source>
            <translation>symétrie par rapport à l’axe des ordonnées</translation>
        </message>
        <message>
            <source>انعكاس في محور الصادات (لا يغيّر المنحنى لأن %1)</source>
            <translation>symétrie par rapport à l’axe des ordonnées (qui ne change pas la courbe, car %1)</translation>
        </message>
        <message>
            <source>لا نقاط للمنحنى، لأن %1</source>
            <translation>La courbe n’a aucun point, car %1</translation>
        </message>
        <message>
            <source>مستقيم أفقي ص = %1، لأن %2</source>
            <translation>Une droite horizontale y = %1, car %2</translation>
        </message>
        <message>
            <source>ص = %1</source>
            <translation>y = %1</translation>
        </message>
        <message>
            <source>المنحنى الأصلي %1 نفسه، دون تحويل</source>
            <translation>La courbe de référence %1 elle-même, sans transformation</translation>
        </message>
        <message>
            <source>%1، %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>%1، فالمنحنى هو الأصلي نفسه</source>
            <translation>%1, donc la courbe est la courbe de référence elle-même</translation>
        </message>
        <message>
            <source>من %1: %2</source>
            <translation>À partir de %1 : %2</translation>
        </message>
        <message>
            <source>الأس صفر</source>
            <translation>l’exposant est nul</translation>
        </message>
        <message>
            <source>المعامل أمام القوس صفر</source>
            <translation>le coefficient devant la parenthèse est nul</translation>
        </message>
        <message>
            <source>معامل س داخل القوس صفر</source>
            <translation>le coefficient de x dans la parenthèse est nul</translation>
        </message>
        <message>
            <source>البسط صفر</source>
            <translation>le numérateur est nul</translation>
        </message>
        <message>
            <source>المعامل أمام القيمة المطلقة صفر</source>
            <translation>le coefficient devant la valeur absolue est nul</translation>
        </message>
        <message>
            <source>معامل س داخل القيمة المطلقة صفر</source>
            <translation>le coefficient de x dans la valeur absolue est nul</translation>
        </message>
        <message>
            <source>الدرجة الأولى</source>
            <translation>degré 1</translation>
        </message>
        <message>
            <source>الدرجة الثانية</source>
            <translation>degré 2</translation>
        </message>
        <message>
            <source>الدرجة الثالثة</source>
            <translation>degré 3</translation>
        </message>
        <message>
            <source>الدرجة الرابعة</source>
            <translation>degré 4</translation>
        </message>
        <message>
            <source>الدرجة الخامسة</source>
            <translation>degré 5</translation>
        </message>
        <message>
            <source>الدرجة السادسة</source>
            <translation>degré 6</translation>
        </message>
        <message>
            <source>الدرجة السابعة</source>
            <translation>degré 7</translation>
        </message>
        <message>
            <source>الدرجة الثامنة</source>
            <translation>degré 8</translation>
        </message>
        <message>
            <source>الدرجة التاسعة</source>
            <translation>degré 9</translation>
        </message>
        <message>
            <source>الدرجة العاشرة</source>
            <translation>degré 10</translation>
        </message>
        <message>
            <source>الدرجة %1</source>
            <translation>degré %1</translation>
        </message>
        <message>
            <source>الدالة الصفرية: ص = %1</source>
            <translation>La fonction nulle : y = %1</translation>
        </message>
        <message>
            <source>ليست كثيرة حدود، لأن الأس %1 ليس عددًا صحيحًا غير سالب: ص = %2</source>
            <translation>Ce n’est pas un polynôme, car l’exposant %1 n’est pas un entier naturel : y = %2</translation>
        </message>
        <message>
            <source>دالة ثابتة، كثيرة حدود من الدرجة صفر: ص = %1</source>
            <translation>Une fonction constante, polynôme de degré zéro : y = %1</translation>
        </message>
        <message>
            <source>%1 (دالة خطية)</source>
            <translation>%1 (fonction affine)</translation>
        </message>
        <message>
            <source>%1 (دالة تربيعية)</source>
            <translation>%1 (fonction du second degré)</translation>
        </message>
        <message>
            <source>%1 (دالة تكعيبية)</source>
            <translation>%1 (fonction du troisième degré)</translation>
        </message>
        <message>
            <source>كثيرة حدود من %1، حدودها: ص = %2</source>
            <translation>Un polynôme de %1, de termes : y = %2</translation>
        </message>
        <message>
            <source>%1 وحدة</source>
            <comment>between one and two units</comment>
            <translation>%1 unité</translation>
        </message>
        <message>
            <source>%1 وحدة</source>
            <comment>more than two units, not whole</comment>
            <translation>%1 unités</translation>
        </message>
    </context>
    <context>
        <name>VertexPrediction</name>
        <message>
            <source>س = %1، ص = %2</source>
            <translation>x = %1 ; y = %2</translation>
        </message>
    </context>
    <context>
        <name>korvesta::AxisNumbersOverlay</name>
        <message>
            <source>أرقام المحاور</source>
            <translation>Graduations des axes</translation>
        </message>
        <message>
            <source>س</source>
            <translation>x</translation>
        </message>
        <message>
            <source>ص</source>
            <translation>y</translation>
        </message>
    </context>
    <context>
        <name>korvesta::CurvePreview</name>
        <message>
            <source>معاينة المنحنى</source>
            <translation>Aperçu de la courbe</translation>
        </message>
        <message>
            <source>معاينة المنحنى أثناء الكتابة</source>
            <translation>Aperçu de la courbe pendant la saisie</translation>
        </message>
    </context>
    <context>
        <name>korvesta::CurveTrace</name>
        <message>
            <source>تتبّع المنحنى</source>
            <translation>Suivi de la courbe</translation>
        </message>
        <message>
            <source>%1:   س = %2   ص = %3</source>
            <translation>%1 :   x = %2   y = %3</translation>
        </message>
    </context>
    <context>
        <name>korvesta::GhostCurves</name>
        <message>
            <source>المنحنيات السابقة</source>
            <translation>Courbes précédentes</translation>
        </message>
        <message>
            <source>إظهار المنحنى السابق</source>
            <translation>Afficher la courbe précédente</translation>
        </message>
    </context>
    <context>
        <name>korvesta::KeyFeaturesWindow</name>
        <message>
            <source>إظهار الخصائص على الرسم</source>
            <translation>Afficher les propriétés sur le dessin</translation>
        </message>
        <message>
            <source>خصائص الدالة</source>
            <translation>Propriétés de la fonction</translation>
        </message>
        <message>
            <source>يرسم خطوط التقارب متقطعة ويعلّم النقاط المهمة على الرسم؛ تظهر في النسخ والحفظ والطباعة</source>
            <translation>Trace les asymptotes en pointillés et marque les points importants sur le dessin ; ils apparaissent dans les copies, les enregistrements et les impressions</translation>
        </message>
        <message>
            <source>&lt;p&gt;لم يُرسم منحنى بعد. ارسم دالة بزر «رسم» ثم اطلب خصائصها.&lt;/p&gt;</source>
            <translation>&lt;p&gt;Aucune courbe n’a encore été tracée. Tracez une fonction avec son bouton « Tracer », puis demandez ses propriétés.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;ورُسمت قبلها منحنيات أخرى لا تُذكر هنا؛ ارسم من جديد الدالة التي تريد خصائصها.&lt;/p&gt;</source>
            <translation>&lt;p&gt;D’autres courbes ont été tracées avant celles-ci et ne sont pas décrites ici ; tracez de nouveau la fonction dont vous voulez les propriétés.&lt;/p&gt;</translation>
        </message>
    </context>
    <context>
        <name>korvesta::MarksOverlay</name>
        <message>
            <source>علامات على الرسم</source>
            <translation>Marques sur le dessin</translation>
        </message>
    </context>
    <context>
        <name>korvesta::VertexPrediction</name>
        <message>
            <source>توقّع الرأس</source>
            <translation>Prédiction du sommet</translation>
        </message>
        <message>
            <source>توقّع الرأس قبل الرسم</source>
            <translation>Prédire le sommet avant le tracé</translation>
        </message>
        <message>
            <source>انقر حيث تتوقع رأس المنحنى (أو مركزه) ثم اضغط «رسم»</source>
            <translation>Cliquez là où vous attendez le sommet de la courbe (ou son centre), puis appuyez sur « Tracer »</translation>
        </message>
        <message>
            <source>توقعك: %1. اضغط «رسم» لترى الرأس الحقيقي</source>
            <translation>Votre prédiction : %1. Appuyez sur « Tracer » pour voir le vrai sommet</translation>
        </message>
        <message>
            <source>لهذا المنحنى لا رأس ولا مركز تماثل</source>
            <translation>Cette courbe n’a ni sommet ni centre de symétrie</translation>
        </message>
        <message>
            <source>الرأس الحقيقي: %1، على بعد %2 من توقعك</source>
            <translation>Vrai sommet : %1, à %2 de votre prédiction</translation>
        </message>
        <message>
            <source>المركز الحقيقي: %1، على بعد %2 من توقعك</source>
            <translation>Vrai centre : %1, à %2 de votre prédiction</translation>
        </message>
    </context>
</TS>
