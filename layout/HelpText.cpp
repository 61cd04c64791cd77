// The help text of the About window: what the program demonstrates, how to set up and run it, and
// how to read its pictures. It names the controls by their captions in angle brackets.

#include "layout/HelpText.h"

#include "core/Language.h"

namespace vendrimar::layout {
namespace {

// Line ending used between paragraphs. Paragraph 6 carries the same "\r\n" pair inside its own
// literals, for the lines that define M0, w0 and T, so this constant and those literals have to
// change together. With only this one changed, the composed text would mix two kinds of line
// ending.
constexpr const char* kCrLf = "\r\n";

// The standing text, one Phrase per paragraph in the order shown to the reader, Russian first and
// English second. Adjacent literals join into one string, so the space at the end of a piece is
// what keeps two words apart, and the comma between the languages is what keeps them two strings:
// without it the English would run on from the Russian as one member. Paragraphs 1 to 15 bring
// their own indent of six spaces, because ComposeHelpText adds none; the closing greeting stands
// without one.
constexpr Phrase kParagraphs[kHelpParagraphs] = {
    // 1. what the program is for
    {"      Эта программа на конкретном примере кривошипно-шатунного механизма показывает, что дают "
     "разные методы получения дифференциальных уравнений движения физической системы, то есть её "
     "математической модели, когда эти уравнения решаются численно, здесь - методом "
     "Рунге-Кутта четвёртого порядка. Один и тот же механизм можно описать разными "
     "уравнениями, и по численному решению видно, насколько модель точна и полна. Для сравнения "
     "намечены четыре метода: уравнения Лагранжа 1-го рода, уравнения Лагранжа 2-го рода, принцип "
     "возможных перемещений и собственный метод автора, построенный на идее Даламбера. В этой "
     "версии реализованы два из них: уравнения Лагранжа 2-го рода (<уравнений Лагранжа 2-го рода> в "
     "рамке <Метод получения уравнений>) и метод автора (<Даламбера (модифицированный)>); переключатели <возможных перемещений> и <уравнений Лагранжа "
     "1-го рода> пока недоступны.",
     "      This program uses a slider-crank mechanism to show what different ways of deriving the "
     "differential equations of motion of a physical system, that is, its mathematical model, give "
     "when those equations are solved numerically, here by the fourth-order Runge-Kutta method. One "
     "and the same mechanism can be described by different equations, and the numerical solution "
     "shows how accurate and complete each model is. Four methods are planned for the comparison: "
     "Lagrange's equations of the first kind, Lagrange's equations of the second kind, the principle "
     "of virtual displacements and the author's own method, built on d'Alembert's idea. This version "
     "implements two of them: Lagrange's equations of the second kind (<Lagrange's equations, 2nd "
     "kind> in the <Method of deriving the equations> frame) and the author's method (<d'Alembert "
     "(modified)>); the <virtual displacements> and <Lagrange's equations, 1st kind> options are not "
     "yet available."},

    // 2. d'Alembert's principle read as an equation of powers
    {"      В основе метода автора лежит своеобразное прочтение принципа Даламбера. Обычно это "
     "уравнение сил с учётом сил инерции, автор же рассматривает его как уравнение мощностей: в каждый момент сумма мощностей всех "
     "активных сил и сил инерции, действующих на части системы, равна нулю, то есть мощность, "
     "подводимая к системе, целиком расходуется на изменение её кинетической энергии и на работу "
     "сопротивлений. Перейти от такого уравнения мощностей к уравнению сил можно только тогда, когда "
     "скорости всех частей системы жёстко связаны кинематически, то есть скорость любой точки "
     "выражается через одну обобщённую скорость, которую тогда можно сократить. Там, где жёсткой связи нет, такой переход незаконен. Примеры - "
     "клиноременная передача, в которой ремень упруго проскальзывает по шкивам, так что отношение "
     "скоростей шкивов зависит от нагрузки, и катящееся колесо "
     "автомобиля, у которого из-за упругости шины скорость оси не равна произведению угловой "
     "скорости колеса на его радиус. В таких системах часть мощности уходит на упругое "
     "скольжение, и уравнения сил, выведенные в предположении жёсткой связи, неверны.",
     "      The author's method rests on a particular reading of d'Alembert's principle. It is "
     "usually stated as an equation of forces that includes the forces of inertia; the author reads "
     "it instead as an equation of powers: at every instant the powers of all the active forces and "
     "of the forces of inertia acting on the parts of the system add up to zero, so the power "
     "supplied to the system goes entirely into changing its kinetic energy and into the work of the "
     "resistances. Such an equation of powers can be turned into an equation of forces only when the "
     "velocities of all the parts are rigidly tied by the kinematics, that is, when the velocity of "
     "every point is expressed through one generalised velocity, which can then be cancelled. Where "
     "there is no rigid tie, that step is not allowed. Examples are a V-belt drive, in which the belt "
     "creeps elastically on the pulleys, so that the ratio of the pulley speeds depends on the load, "
     "and a rolling car wheel, whose tyre is elastic, so that the speed of the axle is not the "
     "angular velocity of the wheel times its radius. In such systems part of the power goes into "
     "elastic slip, and force equations derived on the assumption of a rigid tie are wrong."},

    // 3. elastic, damped joints in place of rigid ones
    {"      Вторая особенность метода автора: некоторые элементы, которые обычно считают "
     "абсолютно жёсткими, принимаются упругими и диссипативными. В этом механизме "
     "такими элементами сделаны шарниры, соединяющие шатун с кривошипом и с поршнем. Каждое звено - "
     "отдельное твёрдое тело со своими координатами, а шарнир - очень жёсткая "
     "пружина с жёсткостью kF (поле <Жесткость соединений кн/м>): если конец шатуна и палец, к "
     "которому он присоединён, разошлись, возникает сила, пропорциональная расхождению и стремящаяся "
     "их сблизить. Параллельно пружине действует жидкостное трение, сила которого пропорциональна "
     "скорости деформации шарнира, то есть относительной скорости конца шатуна и пальца, с "
     "коэффициентом kj (поле <Коэфф. трения кн/(м/с)>). Силы в шарнирах получаются тогда прямо из "
     "положений и скоростей звеньев, а не из условий связи. Трение, кроме того, успокаивает решение: в "
     "начале расчёта, когда силы в шарнирах нарастают от нуля, оно гасит быстрые колебания звеньев "
     "друг относительно друга.",
     "      The second feature of the author's method is that some elements usually taken as "
     "perfectly rigid are taken as elastic and dissipative. In this mechanism those elements are the "
     "joints that connect the connecting rod to the crank and to the piston. Each link is a separate "
     "rigid body with coordinates of its own, and a joint is a very stiff spring of stiffness kF (the "
     "<Joint stiffness, kN/m> box): when the end of the rod and the pin it is attached to move apart, "
     "a force proportional to the gap arises and pulls them together. In parallel with the spring "
     "acts viscous friction, whose force is proportional to the rate of deformation of the joint, "
     "that is, to the relative velocity of the rod end and the pin, with the coefficient kj (the "
     "<Friction, kN/(m/s)> box). The joint forces then follow directly from the positions and "
     "velocities of the links rather than from the constraint conditions. The friction also calms the "
     "solution: at the start of a run, while the joint forces build up from zero, it damps the fast "
     "vibrations of the links against each other."},

    // 4. choosing the fictitious parameters by the energy balance
    {"      Как выбрать эти фиктивные параметры? Это параметры модели, а не конструкции, и их "
     "подбирают так, чтобы энергия, рассеиваемая трением в шарнирах за время расчёта, оставалась в пределах "
     "нескольких процентов полной механической энергии системы. Программа вычисляет полную "
     "механическую энергию (кинетическую энергию звеньев и маховика и потенциальную энергию сил "
     "тяжести) и показывает справа внизу начальную энергию в поле "
     "<начальная энергия системы E0, Дж>, а в поле dE% - изменение текущей энергии E в процентах от "
     "начальной, то есть (E - E0)*100/E0. С флажком у поля dE% эта величина выводится и на "
     "осциллограмму в постоянном масштабе 1 % на сантиметр. Практическое правило: силы в шарнирах не должны портить кинематику механизма "
     "деформациями, которые они вызывают: расхождение в шарнирах должно быть много меньше длин "
     "звеньев.",
     "      How are these fictitious parameters chosen? They are parameters of the model, not of the "
     "design, and they are chosen so that the energy dissipated by friction in the joints during a "
     "run stays within a few per cent of the total mechanical energy of the system. The program "
     "computes the total mechanical energy (the kinetic energy of the links and the flywheel and the "
     "potential energy of gravity) and shows the initial energy at the bottom right in the <initial "
     "energy of the system E0, J> box, and in the dE% box the change of the current energy E as a "
     "percentage of the initial one, that is (E - E0)*100/E0. With the check box beside dE% ticked, "
     "this quantity is also drawn on the oscillogram, at a fixed scale of 1 % per centimetre. A "
     "practical rule: the joint forces must not spoil the kinematics of the mechanism by the "
     "deformations they cause: the gaps in the joints must be much smaller than the lengths of the "
     "links."},

    // 5. stiffness against step; where to read further
    {"      Чем больше жёсткость шарниров, тем точнее модель воспроизводит жёсткий механизм, но тем "
     "выше частота собственных колебаний звеньев и тем меньше должен быть шаг решения: явный метод Рунге-Кутта устойчив, только пока шаг заметно меньше периода самых быстрых "
     "колебаний системы. Оценка: собственная частота порядка корня из kF/m, где m - масса звена; при "
     "жёсткости 1000000 кн/м, то есть 1E+9 н/м, и массе 1 кг это около 3E+4 рад/с, период около "
     "2E-4 с, поэтому шаг 0,00001 с взят с запасом. Очень большая жёсткость требует очень малого шага "
     "и больших коэффициентов трения, иначе расчёт неустойчив: силы растут от шага к шагу до "
     "переполнения, и программа сообщает об ошибке. Подробнее о "
     "методе - в книге автора о моделировании систем; вывод "
     "уравнения Лагранжа для этого механизма выполнен в рабочих листах системы компьютерной алгебры, "
     "которые можно просматривать в обычном браузере.",
     "      The stiffer the joints, the more faithfully the model reproduces the rigid mechanism, but "
     "the higher the natural frequency of the links' vibrations and the smaller the integration step "
     "must be: the explicit Runge-Kutta method is stable only while the step is well below the period "
     "of the fastest vibrations of the system. An estimate: the natural frequency is of the order of "
     "the square root of kF/m, where m is the mass of a link; at a stiffness of 1000000 kN/m, that is "
     "1E+9 N/m, and a mass of 1 kg this is about 3E+4 rad/s, a period of about 2E-4 s, so the step of "
     "0.00001 s leaves a wide margin. A very high stiffness needs a very small step and large "
     "friction coefficients, otherwise the run is unstable: the forces grow from step to step until "
     "they overflow, and the program reports an error. The method is described in more detail in the "
     "author's book on the modelling of systems; the Lagrange equation of this mechanism was derived "
     "in worksheets of a computer algebra system, which can be viewed in an ordinary web browser."},

    // 6. setting up a run; the definitions of M0, w0 and T stand on lines of their own
    {"      Порядок подготовки расчёта. Выберите метод в рамке <Метод получения уравнений> в левом "
     "верхнем углу окна и задайте шаг в поле <шаг решения уравнений, с>. Затем задайте механизм: "
     "массы кривошипа, шатуна и поршня (поля <m1, кг>, <m2, кг>, <m3, кг>) и длины кривошипа и шатуна "
     "(поля <L1, м>, <L2, м>). В рамке момента сопротивления выберите закон момента сопротивления Ms, "
     "приложенного к кривошипу: <Ms=M0*Sin(w0*T)> или <Ms=M0>, где\r\n"
     "        M0 - амплитуда момента, н*м (поле <M0, н*м>);\r\n"
     "        w0 - круговая частота момента, рад/с (поле <w0, рад/с>);\r\n"
     "        T - время от начала расчёта, с. Момент, заданный как функция времени, -\r\n"
     "            идеализация: в реальной машине он зависит от скорости и положения звеньев,\r\n"
     "            но для учебной модели такое допущение приемлемо. Положительный Ms тормозит "
     "вращение против часовой стрелки. Наконец, "
     "задайте начальный угол кривошипа в поле <fi10, град> (от оси X против часовой стрелки), его начальную угловую скорость w10 в поле <w10, рад/с> и момент инерции маховика J4 на "
     "валу кривошипа в поле <J4 (маховик), н*м*с^2/рад>; при J4 = 0 маховика нет.",
     "      Setting up a run. Choose the method in the <Method of deriving the equations> frame at "
     "the top left of the window and set the step in the <integration step, s> box. Then describe the "
     "mechanism: the masses of the crank, the connecting rod and the piston (the <m1, kg>, <m2, kg>, "
     "<m3, kg> boxes) and the lengths of the crank and the rod (the <L1, m>, <L2, m> boxes). In the "
     "resisting moment frame choose the law of the resisting moment Ms applied to the crank: "
     "<Ms=M0*Sin(w0*T)> or <Ms=M0>, where\r\n"
     "        M0 is the amplitude of the moment, N·m (the <M0, N·m> box);\r\n"
     "        w0 is the angular frequency of the moment, rad/s (the <w0, rad/s> box);\r\n"
     "        T is the time from the start of the run, s. A moment given as a function of time is\r\n"
     "            an idealisation: in a real machine it depends on the speeds and positions of the "
     "links,\r\n"
     "            but for a teaching model the assumption is acceptable. A positive Ms brakes "
     "anticlockwise rotation. Finally, set the initial angle of the crank in the <fi10, deg> box "
     "(measured anticlockwise from the X axis), its initial angular velocity w10 in the <w10, rad/s> "
     "box and the moment of inertia J4 of a flywheel on the crankshaft in the <J4 (flywheel), "
     "N·m·s²/rad> box; with J4 = 0 there is no flywheel."},

    // 7. the gas force
    {"      В поле <Сила давления газов на поршень, н> задаётся сила Fr, с которой газы давят на "
     "поршень во время рабочего хода; она направлена к оси кривошипа. Во время сжатия на поршень "
     "действует сила Fs, которая принимается равной 20 % от Fr. Двигатель считается двухтактным: на "
     "каждый оборот кривошипа приходится один рабочий цикл. При вращении вперёд "
     "четверть оборота после мёртвой точки fi1 = 0 - рабочий ход (Fr), четверть оборота перед ней - "
     "сжатие (Fs); при вращении назад в обеих четвертях действует Fs, а на другой половине оборота "
     "сила газов равна нулю. С силой газов "
     "отклонение энергии dE% не показывает точности: газы совершают над механизмом работу, и энергия закономерно отличается от начальной, с которой её сравнивают. "
     "Поэтому точность модели оценивайте при нулевой силе газов.",
     "      The <Gas force on the piston, N> box sets the force Fr with which the gas pushes the "
     "piston during the power stroke; it points towards the crank axis. During compression the piston "
     "feels a force Fs taken as 20 % of Fr. The engine is taken as a two-stroke one: every revolution "
     "of the crank is one working cycle. In forward rotation the quarter turn after the dead centre "
     "fi1 = 0 is the power stroke (Fr) and the quarter turn before it is compression (Fs); in "
     "backward rotation Fs acts in both quarters, and on the other half of the turn the gas force is "
     "zero. With a gas force the energy deviation dE% says nothing about accuracy: the gas does work "
     "on the mechanism, and the energy rightly differs from the initial energy it is compared with. "
     "So judge the accuracy of a model with the gas force at zero."},

    // 8. what else each model needs
    {"      Для моделей, полученных из уравнений Лагранжа 2-го рода и по принципу возможных "
     "перемещений, больше ничего задавать не нужно: остаётся подобрать масштабы изображения и нажать "
     "<Начать>. Для модели автора (<Даламбера (модифицированный)>) нужно, кроме того, задать "
     "жёсткость соединений в поле <Жесткость соединений кн/м> и коэффициент жидкостного трения в поле "
     "<Коэфф. трения кн/(м/с)>; оба вводятся в килоньютонах. Эти два поля и поля сил в шарнирах видны только при методе автора, но и скрытые они "
     "читаются при каждом пуске, поэтому в них всегда должны стоять правильные числа.",
     "      The models obtained from Lagrange's equations of the second kind and from the principle "
     "of virtual displacements need nothing more: choose the scales of the pictures and press "
     "<Start>. The author's model (<d'Alembert (modified)>) also needs the joint stiffness in the "
     "<Joint stiffness, kN/m> box and the viscous friction coefficient in the <Friction, kN/(m/s)> "
     "box; both are entered in kilonewtons. These two boxes and the joint-force boxes are shown only "
     "with the author's method, but they are read at every start even when hidden, so they must "
     "always hold valid numbers."},

    // 9. the mechanism view
    {"      На верхнем правом рисунке механизм изображается в масштабе длин Mx (поле <Mx, м/см>, "
     "метров на сантиметр); сетка нанесена через 1 см. Все координаты x сдвинуты от центра на длину кривошипа: ось кривошипа стоит на "
     "L1/Mx см левее центра. Красные "
     "кружки - ось и палец кривошипа, палец поршня и центр масс шатуна; зелёный отрезок - кривошип, "
     "жёлтый - шатун, голубой прямоугольник - поршень. Для модели автора показаны и "
     "силы в шарнирах в масштабе сил MF (поле <MF, н/см>), синими "
     "горизонтальными и вертикальными составляющими: силы, с которыми шатун действует на кривошип "
     "(F21X, F21Y), - от пальца кривошипа, и силы, с которыми шатун действует на поршень (F23X, "
     "F23Y), - от пальца поршня. Каждая из них равна сумме упругой силы и силы трения в шарнире. "
     "Значения этих сил и их составляющих от трения (Fj21X, Fj21Y, Fj23X, Fj23Y) выводятся в поля под "
     "рисунком; отметив флажок слева от поля, величину можно вывести и на осциллограмму.",
     "      The picture at the top right shows the mechanism at the length scale Mx (the <Mx, m/cm> "
     "box, metres per centimetre); the grid lines are 1 cm apart. All x coordinates are shifted from "
     "the centre by the length of the crank: the crank axis stands L1/Mx cm left of the centre. The "
     "red circles are the crank axis and the crank pin, the piston pin and the centre of mass of the "
     "rod; the green segment is the crank, the yellow one the rod, the light-blue rectangle the "
     "piston. For the author's model the joint forces are shown too, at the force scale MF (the <MF, "
     "N/cm> box), as blue horizontal and vertical components: the forces with which the rod acts on "
     "the crank (F21X, F21Y) start at the crank pin, and the forces with which the rod acts on the "
     "piston (F23X, F23Y) start at the piston pin. Each is the sum of the elastic force and the "
     "friction force in the joint. The values of these forces and of their friction parts (Fj21X, "
     "Fj21Y, Fj23X, Fj23Y) are shown in the boxes below the picture; tick the check box to the left "
     "of a box to draw that quantity on the oscillogram as well."},

    // 10. the oscillogram and the read-outs
    {"      На нижнем рисунке строится осциллограмма - графики величин в зависимости от времени. По "
     "горизонтали - время в масштабе Mt (поле <Mt, с/см>); подписи под осциллограммой дают T/Mt в "
     "сантиметрах. "
     "Справа от осциллограммы величины выводятся числами: углы fi1 и fi2 - в градусах, w1 и w2 - "
     "в рад/с, скорости пальца кривошипа (VX1, VY1), центра масс шатуна (VX2, VY2) и поршня (VX3) - в "
     "м/с, время - в поле <T, с>. Какие величины имеют смысл, зависит "
     "от модели. Модель Лагранжа содержит одну обобщённую координату - угол кривошипа - и даёт только "
     "fi1 и w1; угол шатуна fi2, его угловая скорость w2 и скорости точек вычисляются из них "
     "аналитически, по формулам жёсткой кинематики механизма, а силы в шарнирах в этой модели не "
     "вычисляются вовсе и остаются равными нулю.",
     "      The picture at the bottom is the oscillogram: graphs of quantities against time. "
     "Horizontally, time at the scale Mt (the <Mt, s/cm> box); the labels under the oscillogram give "
     "T/Mt in centimetres. To the right of the oscillogram the quantities are shown as numbers: the "
     "angles fi1 and fi2 in degrees, w1 and w2 in rad/s, the velocities of the crank pin (VX1, VY1), "
     "the rod's centre of mass (VX2, VY2) and the piston (VX3) in m/s, and the time in the <T, s> "
     "box. Which quantities mean something depends on the model. The Lagrange model has one "
     "generalised coordinate, the crank angle, and gives only fi1 and w1; the rod angle fi2, its "
     "angular velocity w2 and the velocities of the points are computed from them analytically by the "
     "rigid kinematics of the mechanism, and the joint forces are not computed in this model at all "
     "and stay at zero."},

    // 11. what the author's model gives
    {"      Метод автора даёт все величины, а не только кинематические: силы в шарнирах и их "
     "составляющие от трения, моменты, действующие на кривошип (MJ1) и на шатун (MJ2), энергию. "
     "Поскольку звенья соединены упруго, модель воспроизводит и явления, которых нет в жёсткой "
     "модели, например резонанс, когда частота возмущающего момента w0 приближается к "
     "собственной частоте колебаний звеньев на упругих шарнирах. В декартовых координатах метод "
     "приводит к пяти дифференциальным уравнениям второго порядка: для угла поворота кривошипа fi1, "
     "угла поворота шатуна fi2, координат центра масс шатуна X2 и Y2 и координаты поршня X3. Вместе с "
     "их скоростями (w1, w2, VX2, VY2, VX3) это десять уравнений первого порядка. Каждое из пяти уравнений - второй закон Ньютона для одного звена: "
     "произведение массы (или момента инерции) на ускорение равно сумме сил (или моментов) от "
     "шарниров, сил тяжести, момента сопротивления и силы газов.",
     "      The author's method gives every quantity, not only the kinematic ones: the joint forces "
     "and their friction parts, the moments acting on the crank (MJ1) and on the rod (MJ2), the "
     "energy. Since the links are joined elastically, the model also reproduces effects the rigid "
     "model lacks, such as resonance when the frequency w0 of the disturbing moment approaches the "
     "natural frequency of the links on their elastic joints. In Cartesian coordinates the method "
     "leads to five second-order differential equations: for the crank angle fi1, the rod angle fi2, "
     "the coordinates X2 and Y2 of the rod's centre of mass and the piston coordinate X3. Together "
     "with their velocities (w1, w2, VX2, VY2, VX3) these are ten first-order equations. Each of the "
     "five equations is Newton's second law for one link: mass (or moment of inertia) times "
     "acceleration equals the sum of the forces (or moments) from the joints, gravity, the resisting "
     "moment and the gas force."},

    // 12. scales, ticks, the sweep and the offset
    {"      Масштабы величин на осциллограмме задаются в полях справа вверху: углы fi1 и fi2 "
     "откладываются в радианах в масштабах Mfi1 и Mfi2 (поля <Mfi1, рад/см> и <Mfi2, рад/см>), "
     "скорости - в масштабе Mw (поле <Mw, (рад/с)/см>, для скоростей точек "
     "(м/с)/см), силы в шарнирах - в масштабе MF (поле <MF, н/см>). Для моментов MJ1 и MJ2 "
     "отдельного поля нет: их масштаб в н*м/см численно равен MF, а их графики строятся около линии "
     "-4 см. Сила давления газов показывается полоской у нижнего края осциллограммы: высотой 1 см во "
     "время рабочего хода и 0,2 см во время сжатия. Выводятся только величины с отмеченными флажками "
     "слева от их полей; флажки можно менять и во время расчёта. "
     "Когда время развёртки достигает 16,5 см * Mt, осциллограмма "
     "очищается и построение снова начинается от её левого края. Поле <смещение по оси Y, см> сдвигает "
     "по вертикали все графики, кроме моментов: так графики нескольких расчётов можно разнести и "
     "сравнить, ведь <Начать> прежних графиков не стирает. Кнопка <Очистить графики> очищает оба рисунка и заново наносит "
     "сетки.",
     "      The scales of the oscillogram are set in the boxes at the top right: the angles fi1 and "
     "fi2 are plotted in radians at the scales Mfi1 and Mfi2 (the <Mfi1, rad/cm> and <Mfi2, rad/cm> "
     "boxes), the velocities at the scale Mw (the <Mw, (rad/s)/cm> box; (m/s)/cm for the velocities "
     "of points), the joint forces at the scale MF (the <MF, N/cm> box). The moments MJ1 and MJ2 have "
     "no box of their own: their scale in N·m/cm equals MF, and their graphs are drawn about the line "
     "at -4 cm. The gas force is shown as a strip along the bottom edge of the oscillogram: 1 cm high "
     "during the power stroke and 0.2 cm during compression. Only the quantities whose check boxes "
     "are ticked are drawn; the ticks can be changed during a run too. When the sweep reaches 16.5 cm "
     "* Mt, the oscillogram is cleared and drawing starts again from its left edge. The <Y offset, "
     "cm> box shifts every graph but the moments vertically: this keeps the graphs of several runs "
     "apart for comparison, since <Start> does not erase earlier graphs. The <Clear graphs> button "
     "clears both pictures and draws the grids afresh."},

    // 13. the run-control buttons
    {"      Расчётом управляют кнопки <Начать>, <Остановить>, <Продолжить> и <Сделать NC0 шагов "
     "решения>. <Начать> читает поля и запускает расчёт с начального "
     "состояния; <Остановить> прерывает его после ещё одного шага, который выводится на экран; "
     "<Продолжить> продолжает расчёт с того места, где он остановился; <Сделать NC0 шагов решения> "
     "делает NC0 шагов, выводит результат и останавливается: так движение просматривают по "
     "кадрам. NC0 (поле <NC0>) - число шагов между обновлениями экрана: чем оно больше, тем "
     "быстрее расчёт и тем реже окно откликается на нажатия. "
     "Чтобы во время расчёта изменить масштаб, шаг или смещение, остановите расчёт, измените значение "
     "и нажмите <Продолжить>: в режиме решения эти поля перечитываются при каждом обновлении экрана, "
     "и недописанное число (например, пустое поле) прервёт расчёт ошибкой. Если "
     "отмечен флажок <fi1 > 270>, расчёт прекращается, когда кривошип доходит до своего нижнего "
     "положения (fi1 больше 270 или меньше -90 градусов). Кнопка <Выход> закрывает программу (если открыто это окно, "
     "программа завершится, когда закроют и его), кнопка <About> показывает этот текст.",
     "      A run is controlled by the <Start>, <Stop>, <Continue> and <Take NC0 steps> buttons. "
     "<Start> reads the boxes and starts a run from the initial state; <Stop> interrupts it after one "
     "more step, which is shown on the screen; <Continue> goes on from where the run stopped; <Take "
     "NC0 steps> takes NC0 steps, shows the result and stops, so that the motion can be viewed frame "
     "by frame. NC0 (the <NC0> box) is the number of steps between screen updates: the larger it is, "
     "the faster the run and the less often the window answers clicks. To change a scale, the step or "
     "the offset during a run, stop the run, change the value and press <Continue>: in the solution "
     "mode these boxes are read again at every screen update, and an unfinished number (an empty box, "
     "say) ends the run with an error. If the <fi1 > 270> check box is ticked, the run ends when the "
     "crank reaches its lowest position (fi1 above 270 or below -90 degrees). The <Exit> button "
     "closes the program (if this window is open, the program ends when it is closed too); the "
     "<About> button shows this text."},

    // 14. accuracy
    {"      О точности. При жёсткости и трении, заданных по умолчанию, и обычных скоростях вращения "
     "(до нескольких десятков рад/с) отклонение энергии остаётся в пределах сотых долей процента. Но при малой жёсткости фиктивное трение в шарнирах может рассеивать много "
     "энергии, и модель становится неточной, поэтому за отклонением энергии надо следить на "
     "осциллограмме (флажок у поля dE%). Сам численный метод вносит небольшую погрешность: у метода "
     "Рунге-Кутта 4-го порядка уменьшение шага вдвое уменьшает ошибку примерно в шестнадцать раз, и "
     "её легко сделать пренебрежимой. Гораздо дороже обходится упрощение реальной системы при выводе "
     "уравнений: оно может стоить десятков процентов. Так, в использованном здесь выводе уравнения "
     "Лагранжа cos(fi2) заменён приближённым рядом по степеням L1/L2, и из-за этого полная энергия при "
     "некоторых положениях кривошипа отклоняется от начальной на величину от -4 до +3,5 %, хотя никакого рассеяния "
     "энергии в этой модели нет.",
     "      On accuracy. At the default stiffness and friction and at ordinary speeds of rotation (up "
     "to a few tens of rad/s) the energy deviation stays within hundredths of a per cent. But at a "
     "low stiffness the fictitious friction in the joints can dissipate a lot of energy and the model "
     "becomes inaccurate, so watch the energy deviation on the oscillogram (the check box beside "
     "dE%). The numerical method itself adds a small error: for the fourth-order Runge-Kutta method, "
     "halving the step reduces the error about sixteenfold, and it is easily made negligible. "
     "Simplifying the real system while deriving the equations costs far more: it can cost tens of "
     "per cent. Thus in the derivation of the Lagrange equation used here cos(fi2) is replaced by an "
     "approximate series in powers of L1/L2, and because of that the total energy departs from the "
     "initial one by -4 to +3.5 % at some positions of the crank, although nothing in this model "
     "dissipates energy."},

    // 15. the test mode
    {"      Режим <Тест> в рамке <режим работы> служит для проверки "
     "решения уравнений методом Рунге-Кутта. В этом режиме решается задача, точное решение которой известно: "
     "кривошип вращается в горизонтальной плоскости, шатуна и поршня нет, и движение описывается одной координатой - углом fi1 - под действием "
     "одного момента сопротивления: (J1 + J4)*d(w1)/dT = -Ms, где J1 = m1*L1^2/3. Угол кривошипа "
     "строится дважды: по численному решению - кружками, по аналитическому - сплошной линией. Аналитическое решение для закона Ms=M0: fi1 = fi10 + w10*T - M0*T^2/(2*J1); "
     "для закона Ms=M0*Sin(w0*T): fi1 = fi10 + w10*T - M0/(J1*w0)*(T - Sin(w0*T)/w0). Если программа "
     "работает правильно, кружки ложатся на линию. Внизу осциллограммы зелёной линией показан знак "
     "или ход момента сопротивления. С маховиком (J4 больше 0) кружки отходят от линии, потому что "
     "аналитическое решение учитывает только J1; для проверки задавайте J4 = 0. Кружки ставятся при "
     "каждом обновлении экрана и при малом NC0 сливаются; чтобы увидеть отдельные точки, увеличьте NC0, например до 10000. В этом режиме поле fi1 показывает угол в "
     "радианах, VX1 - момент инерции J1, MJ1 - момент -Ms.",
     "      The <Test> mode in the <mode> frame checks the Runge-Kutta solution of the equations. In "
     "this mode the program solves a problem whose exact solution is known: the crank rotates in a "
     "horizontal plane, there is no rod and no piston, and the motion is described by one coordinate, "
     "the angle fi1, under a single resisting moment: (J1 + J4)*d(w1)/dT = -Ms, where J1 = m1*L1^2/3. "
     "The crank angle is plotted twice: the numerical solution as circles, the analytical one as a "
     "solid line. The analytical solution for the law Ms=M0 is fi1 = fi10 + w10*T - M0*T^2/(2*J1); "
     "for the law Ms=M0*Sin(w0*T) it is fi1 = fi10 + w10*T - M0/(J1*w0)*(T - Sin(w0*T)/w0). If the "
     "program works correctly, the circles lie on the line. At the bottom of the oscillogram a green "
     "line shows the sign or the course of the resisting moment. With a flywheel (J4 above 0) the "
     "circles leave the line, because the analytical solution accounts for J1 only; for the check set "
     "J4 = 0. A circle is placed at every screen update, and at a small NC0 they merge; to see "
     "separate points, raise NC0, to 10000 for example. In this mode the fi1 box shows the angle in "
     "radians, VX1 the moment of inertia J1, and MJ1 the moment -Ms."},

    // 16. the greeting
    {"Желаю успехов в изучении динамики машин!",
     "I wish you success in studying the dynamics of machines!"},
};

// With "Все четыре метода" on, the paragraphs that speak of the methods describe all four.
struct Replacement {
    // Index into kParagraphs, one less than the number in the comments beside the paragraphs: 7
    // here replaces the one marked "8.". An index that matches no paragraph raises no error;
    // ComposeHelpText compares it with each position and the entry is simply not used. Inserting
    // or removing a paragraph in kParagraphs shifts the positions after it, so the indices here
    // must be moved by hand, or the new wording will take the place of the wrong paragraph.
    int paragraph;  // 0-based
    // The whole paragraph in both languages, not just the sentences that differ. It takes the
    // place of the standing paragraph completely, so it needs its own six-space indent, and a
    // correction to a sentence that the two versions share, such as the opening one of paragraph
    // 1, has to be made in both tables. The separators around it come from ComposeHelpText, so the
    // text neither starts nor ends with a line break.
    Phrase text;
};
// Holds entries for positions 0, 7 and 9 only; the other thirteen paragraphs are the same whether
// the option is on or off, so their wording has to suit both cases. A statement that depends on
// which methods are switched on belongs here, with its counterpart in kParagraphs. The array takes
// its size from its entries and is walked by a range loop, so a further entry needs no count
// changed. The order of entries matters only if two name the same paragraph: the later one is then
// used.
constexpr Replacement kAllMethodsParagraphs[] = {
    // 1. what the program is for: all four methods, and how they are switched on and off
    {0,
     {"      Эта программа на конкретном примере кривошипно-шатунного механизма показывает, что дают "
      "разные методы получения дифференциальных уравнений движения физической системы, то есть её "
      "математической модели, когда эти уравнения решаются численно, здесь - методом "
      "Рунге-Кутта четвёртого порядка. Один и тот же механизм можно описать разными "
      "уравнениями, и по численному решению видно, насколько модель точна и полна. Сейчас включены "
      "все четыре метода рамки <Метод получения уравнений>: собственный метод автора, построенный на "
      "идее Даламбера (<Даламбера (модифицированный)>), уравнения Лагранжа 2-го рода (<уравнений "
      "Лагранжа 2-го рода>), принцип возможных перемещений (<возможных перемещений>) и уравнения "
      "Лагранжа 1-го рода (<уравнений Лагранжа 1-го рода>). Два последних включает пункт <Все четыре "
      "метода> контекстного меню окна (правая кнопка мыши на свободном месте окна), ключ "
      "--all-methods при запуске программы или файл параметров, в котором выбран один из них; тот же "
      "пункт меню выключает их снова, и тогда окно работает только с двумя первыми методами.",
      "      This program uses a slider-crank mechanism to show what different ways of deriving the "
      "differential equations of motion of a physical system, that is, its mathematical model, give "
      "when those equations are solved numerically, here by the fourth-order Runge-Kutta method. One "
      "and the same mechanism can be described by different equations, and the numerical solution "
      "shows how accurate and complete each model is. All four methods of the <Method of deriving the "
      "equations> frame are now switched on: the author's own method, built on d'Alembert's idea "
      "(<d'Alembert (modified)>), Lagrange's equations of the second kind (<Lagrange's equations, 2nd "
      "kind>), the principle of virtual displacements (<virtual displacements>) and Lagrange's "
      "equations of the first kind (<Lagrange's equations, 1st kind>). The last two are switched on by "
      "the <All four methods> entry of the window's context menu (the right mouse button on a free "
      "part of the window), by the --all-methods option when the program starts, or by a set-up file "
      "that chooses one of them; the same menu entry switches them off again, and the window then "
      "works with the first two methods only."}},

    // 8. what else each model needs, the two further models described
    {7,
     {"      Для моделей, полученных из уравнений Лагранжа 2-го рода и по принципу возможных "
      "перемещений, больше ничего задавать не нужно: остаётся подобрать масштабы изображения и нажать "
      "<Начать>. Обе модели жёсткие, с одной обобщённой координатой - углом кривошипа fi1. Принцип "
      "возможных перемещений приравнивает мощность сил инерции мощности нагрузок при каждом движении, "
      "которое допускают связи; приведённый момент инерции механизма в нём вычисляется точно, без "
      "ряда по степеням L1/L2, поэтому отклонение энергии dE% показывает только погрешность "
      "численного метода. Уравнения Лагранжа 1-го рода описывают кривошип, шатун и поршень, как метод "
      "автора, пятью координатами, но шарниры в них жёсткие: условия связи входят в уравнения с "
      "множителями Лагранжа, и эти множители и есть силы в шарнирах (F21X, F21Y, F23X, F23Y; их "
      "составляющие от трения равны нулю); для этой модели тоже ничего больше задавать не нужно. Для "
      "модели автора (<Даламбера (модифицированный)>) нужно, кроме того, задать "
      "жёсткость соединений в поле <Жесткость соединений кн/м> и коэффициент жидкостного трения в поле "
      "<Коэфф. трения кн/(м/с)>; оба вводятся в килоньютонах. Эти два поля и поля сил в шарнирах видны "
      "при методе автора и при уравнениях Лагранжа 1-го рода, но и скрытые они "
      "читаются при каждом пуске, поэтому в них всегда должны стоять правильные числа.",
      "      The models obtained from Lagrange's equations of the second kind and from the principle "
      "of virtual displacements need nothing more: choose the scales of the pictures and press "
      "<Start>. Both models are rigid, with one generalised coordinate, the crank angle fi1. The "
      "principle of virtual displacements equates the power of the forces of inertia to the power of "
      "the loads for every motion the constraints allow; the reduced moment of inertia of the "
      "mechanism is computed in it exactly, with no series in powers of L1/L2, so the energy deviation "
      "dE% shows the error of the numerical method alone. Lagrange's equations of the first kind "
      "describe the crank, the rod and the piston, as the author's method does, by five coordinates, "
      "but their joints are rigid: the constraint conditions enter the equations with Lagrange "
      "multipliers, and these multipliers are the joint forces (F21X, F21Y, F23X, F23Y; their friction "
      "parts are zero); this model, too, needs nothing more. The author's model (<d'Alembert "
      "(modified)>) also needs the joint stiffness in the <Joint stiffness, kN/m> box and the viscous "
      "friction coefficient in the <Friction, kN/(m/s)> box; both are entered in kilonewtons. These "
      "two boxes and the joint-force boxes are shown with the author's method and with Lagrange's "
      "equations of the first kind, but they are read at every start even when hidden, so they must "
      "always hold valid numbers."}},

    // 10. the oscillogram and the read-outs: which model gives which quantities
    {9,
     {"      На нижнем рисунке строится осциллограмма - графики величин в зависимости от времени. По "
      "горизонтали - время в масштабе Mt (поле <Mt, с/см>); подписи под осциллограммой дают T/Mt в "
      "сантиметрах. "
      "Справа от осциллограммы величины выводятся числами: углы fi1 и fi2 - в градусах, w1 и w2 - "
      "в рад/с, скорости пальца кривошипа (VX1, VY1), центра масс шатуна (VX2, VY2) и поршня (VX3) - в "
      "м/с, время - в поле <T, с>. Какие величины имеют смысл, зависит "
      "от модели. Модели Лагранжа 2-го рода и возможных перемещений содержат одну обобщённую "
      "координату - угол кривошипа - и дают только fi1 и w1; угол шатуна fi2, его угловая скорость "
      "w2 и скорости точек вычисляются из них аналитически, по формулам жёсткой кинематики "
      "механизма, а силы в шарнирах в этих моделях не вычисляются вовсе и остаются равными нулю. "
      "Модель Лагранжа 1-го рода, как и модель автора, даёт все пять координат звеньев и силы в "
      "шарнирах.",
      "      The picture at the bottom is the oscillogram: graphs of quantities against time. "
      "Horizontally, time at the scale Mt (the <Mt, s/cm> box); the labels under the oscillogram give "
      "T/Mt in centimetres. To the right of the oscillogram the quantities are shown as numbers: the "
      "angles fi1 and fi2 in degrees, w1 and w2 in rad/s, the velocities of the crank pin (VX1, VY1), "
      "the rod's centre of mass (VX2, VY2) and the piston (VX3) in m/s, and the time in the <T, s> "
      "box. Which quantities mean something depends on the model. The models of Lagrange's equations "
      "of the second kind and of virtual displacements have one generalised coordinate, the crank "
      "angle, and give only fi1 and w1; the rod angle fi2, its angular velocity w2 and the velocities "
      "of the points are computed from them analytically by the rigid kinematics of the mechanism, and "
      "the joint forces are not computed in these models at all and stay at zero. The model of "
      "Lagrange's equations of the first kind, like the author's model, gives all five coordinates of "
      "the links and the joint forces."}},
};

}  // namespace

// Reads the current language once and passes it on, so one call gives a text wholly in one
// language even though it is put together from many pieces. The result is a plain string that does
// not follow a later change of language: a window that is to show the other language has to call
// again and replace its text. The two arguments select the overload below, so this does not call
// itself.
std::string ComposeHelpText(bool allMethods) { return ComposeHelpText(CurrentLanguage(), allMethods); }

// Builds the text afresh from the two constant tables on each call and keeps nothing between
// calls, so the same arguments give the same string. The number and order of paragraphs do not
// depend on allMethods: a replacement changes the wording at its position, but adds and drops
// nothing. For example, paragraph 9 on the mechanism view comes ninth in both versions, between a
// paragraph 8 and a paragraph 10 that do change. The language can be given explicitly here,
// without touching the current one.
std::string ComposeHelpText(Language language, bool allMethods) {
    // Starts empty and only grows by appending, so the order of the steps in the loop is the order
    // of the text: separator first, then the paragraph it precedes.
    std::string text;
    // The bound is the constant that also sizes kParagraphs, so the index stays inside the table
    // when the number of paragraphs changes. The index starts at 0 because it serves twice: as the
    // position in kParagraphs and as the value compared with Replacement::paragraph. Counting from
    // 1 would break both uses.
    for (int i = 0; i < kHelpParagraphs; ++i) {
        // The separator goes before a paragraph, and the first one is left out, so the text has no
        // blank line at its start or its end. Sixteen paragraphs thus get fifteen separators.
        if (i > 0) {
            // Ends the last line of the paragraph before. The paragraph strings do not end with a
            // line break themselves, so without this the next one would run on in the same line.
            text += kCrLf;
            // The second pair leaves an empty line between paragraphs. Inside paragraph 6 the
            // breaks are single, which keeps its list of definitions together as one block; with
            // one pair here too, the end of a paragraph would look no different from a break
            // within it.
            text += kCrLf;
        }
        // The standing paragraph is the default, and the loop below may point to another one
        // instead. A pointer is used because the choice can change after it is set, which a
        // reference could not do, and because no Phrase needs copying. Both tables have static
        // storage, so the pointer stays valid whichever of them it ends up in.
        const Phrase* paragraph = &kParagraphs[i];
        // With the option off the replacement table is not looked at, and the default stands. With
        // it on, the table is searched for each paragraph: at i = 7 the entries 0, 7 and 9 are
        // compared and the second one matches, while at i = 8 none does and the standing text
        // remains. The entry must be taken by reference, as it is: with a copy, &r.text would
        // point into a loop variable that is gone by the time the paragraph is appended. The
        // search does not stop at a match, so the last matching entry wins.
        if (allMethods)
            for (const Replacement& r : kAllMethodsParagraphs)
                if (r.paragraph == i) paragraph = &r.text;
        // The language is chosen only here, after the paragraph has been settled, so standing and
        // replacement paragraphs go through the same step and the search above need not know about
        // languages. The string is appended as it stands: the angle brackets around captions and
        // the per cent signs are ordinary characters here, with no markup or format codes to
        // escape.
        text += paragraph->in(language);
    }
    // The caller gets a string of its own, independent of the tables and of later calls. It ends
    // with the greeting and has no line break after it, so a caller that appends more text has to
    // add its own separator.
    return text;
}

}  // namespace vendrimar::layout
