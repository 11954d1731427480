-- The premium summary's demo: the office's standard charges (a stamp duty of 0.1 per cent and a
-- policy fee), the fire levy the rated new business W900000036 carries (listed, not billed), and
-- policy P000000055 with its issued transactions (W900000055, iterations 1 to 5: a new business,
-- an endorsement, a one-time endorsement issued out of sequence, a cancellation and a
-- cancel/rewrite) for the enquiry of its premium summary.
INSERT INTO tstdchg (ref_group_cd, policy_iss_off_cd, policy_iss_off_sub_cd, charge_type_cd, charge_desc, charge_pct, charge_amt, exempt_mask_txt)
VALUES ('CHN001', '001', ' ', '01', 'Stamp Duty', 0.1, NULL, '01;03'),
       ('CHN001', '001', ' ', '05', 'Policy Fee', NULL, 50, NULL);
INSERT INTO tpolchgw (wip_no, wip_iteration_no, certificate_no, renewal_cert_no, endorsement_no, location_no, section_no, risk_no, coverage_no, charge_type_cd, charge_amt, policy_iss_off_cd, ref_group_cd, charge_desc, trans_type_cd, origin_cd)
VALUES ('W900000036', '1', 0, '000000', 0, 0, 0, 0, 0, '02', 40, '001', 'CHN001', 'Fire Brigade Levy', 'NS', 'P');

INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000055', '1', '001', 'P000000055', 0, '000000', 0, 'N', 'BD'),
       ('W900000055', '2', '001', 'P000000055', 0, '000000', 1, 'E', 'BD'),
       ('W900000055', '3', '001', 'P000000055', 0, '000000', 2, 'S', 'BD'),
       ('W900000055', '4', '001', 'P000000055', 0, '000000', 3, 'X', 'BD'),
       ('W900000055', '5', '001', 'P000000055', 0, '000000', 4, 'C', 'BD');
INSERT INTO tpolhist (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, acct_period_txt, osp_marker_cd)
VALUES ('001', 'P000000055', 0, '000000', 0, '01/2026', NULL),
       ('001', 'P000000055', 0, '000000', 1, '04/2026', NULL),
       ('001', 'P000000055', 0, '000000', 2, '06/2026', 'OS'),
       ('001', 'P000000055', 0, '000000', 3, '09/2026', NULL),
       ('001', 'P000000055', 0, '000000', 4, '10/2026', NULL);
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, product_cd, insured_name, client_no, certificate_no, renewal_cert_no, endorsement_no, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, trans_type_cd, currency_cd, prod_comm_pct)
VALUES ('001', 'W900000055', '1', 'CHN001', 'P000000055', 'PRP01', 'Great Wall Logistics Ltd', '8000002', 0, '000000', 0, '2026-01-01T00:00:00.000', '2027-01-01T00:00:00.000', NULL, NULL, 'NS', 'CNY', 15),
       ('001', 'W900000055', '2', 'CHN001', 'P000000055', 'PRP01', 'Great Wall Logistics Ltd', '8000002', 0, '000000', 1, '2026-01-01T00:00:00.000', '2027-01-01T00:00:00.000', '2026-04-01T00:00:00.000', '2027-01-01T00:00:00.000', 'ES', 'CNY', 15),
       ('001', 'W900000055', '3', 'CHN001', 'P000000055', 'PRP01', 'Great Wall Logistics Ltd', '8000002', 0, '000000', 2, '2026-01-01T00:00:00.000', '2027-01-01T00:00:00.000', '2026-03-01T00:00:00.000', '2026-06-01T00:00:00.000', 'ES', 'CNY', 15),
       ('001', 'W900000055', '4', 'CHN001', 'P000000055', 'PRP01', 'Great Wall Logistics Ltd', '8000002', 0, '000000', 3, '2026-01-01T00:00:00.000', '2027-01-01T00:00:00.000', '2026-09-01T00:00:00.000', NULL, 'XS', 'CNY', 15),
       ('001', 'W900000055', '5', 'CHN001', 'P000000055', 'PRP01', 'Great Wall Logistics Ltd', '8000002', 0, '000000', 4, '2026-01-01T00:00:00.000', '2027-01-01T00:00:00.000', '2026-10-01T00:00:00.000', '2027-01-01T00:00:00.000', 'ES', 'CNY', 15);
INSERT INTO tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, premium_amt, endorse_premium_amt, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W900000055', '1', 0, 0, 0, 0, 'P', 'Policy', 12000, NULL, '001', 'P000000055', 0, '000000', 0),
       ('W900000055', '2', 0, 0, 0, 0, 'P', 'Policy', 13500, 1125, '001', 'P000000055', 0, '000000', 1),
       ('W900000055', '3', 0, 0, 0, 0, 'P', 'Policy', 13500, 250, '001', 'P000000055', 0, '000000', 2),
       ('W900000055', '4', 0, 0, 0, 0, 'P', 'Policy', 13500, -3375, '001', 'P000000055', 0, '000000', 3),
       ('W900000055', '5', 0, 0, 0, 0, 'P', 'Policy', 13500, 3375, '001', 'P000000055', 0, '000000', 4);
INSERT INTO tpolchg (wip_no, wip_iteration_no, policy_no, certificate_no, renewal_cert_no, endorsement_no, charge_type_cd, charge_amt, policy_iss_off_cd, ref_group_cd, charge_desc, trans_type_cd, origin_cd)
VALUES ('W900000055', '1', 'P000000055', 0, '000000', 0, '01', 12, '001', 'CHN001', 'Stamp Duty', 'NS', 'S'),
       ('W900000055', '1', 'P000000055', 0, '000000', 0, '05', 50, '001', 'CHN001', 'Policy Fee', 'NS', 'S'),
       ('W900000055', '1', 'P000000055', 0, '000000', 0, '10', NULL, '001', 'CHN001', 'Tax', 'NS', 'G');
INSERT INTO tendchg (wip_no, wip_iteration_no, change_seq_no, change_cd, change_desc, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W900000055', '2', 1, '12', 'Sum insured increased', '001', 'P000000055', 0, '000000', 1);
INSERT INTO tcancrsn (wip_no, wip_iteration_no, cancel_reason_cd, cancel_reason_desc, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W900000055', '4', '02', 'Non-payment of premium', '001', 'P000000055', 0, '000000', 3);
