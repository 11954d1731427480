-- Demo policies: issued policies (tpolicy) with the key rows of the WIPs that issued them, bound
-- and tied to their policy keys (tpolkey), and policies in work for each transaction: a
-- new-business WIP to resume, an endorsement, a renewal, a cancellation and a reinstatement
-- waiting for their first load (key row only: the load copies the issued policy to work), an
-- endorsement of an underlying policy (master link "U") and a master policy whose WIP a master
-- run copies.

INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000001', '1', 'CHN001', 'P000000001', 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-03-01T00:00:00.000', '2027-03-01T00:00:00.000', '2026-03-01T00:00:00.000', '2027-03-01T00:00:00.000', '2026-03-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '1', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000001', '1', 'P000000001', 0, 0, '000000', 'N', 'NS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                     eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000001', '1', '001', 'P000000001', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000002', '1', 'CHN001', 'P000000001', 0, '000000', 1, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-03-01T00:00:00.000', '2027-03-01T00:00:00.000', '2026-06-15T00:00:00.000', '2027-03-01T00:00:00.000', '2026-03-01T00:00:00.000', 'ES', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '1', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000002', '1', 'P000000001', 0, 1, '000000', 'E', 'ES', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                     eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000002', '1', '001', 'P000000001', 0, '000000', 1, 'E', 'BD');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000003', '1', 'CHN001', 'P000000002', 0, '000000', 0, 'LIA01', '8000001', 'Li Wang', 'BRK001', 10, 'P', '2026-01-15T00:00:00.000', '2027-01-15T00:00:00.000', '2026-01-15T00:00:00.000', '2027-01-15T00:00:00.000', '2026-01-15T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000003', '1', 'P000000002', 0, 0, '000000', 'N', 'NS', 'LIA01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                     eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000003', '1', '001', 'P000000002', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000004', '1', 'CHN001', 'P000000003', 0, '000000', 0, 'PRP01', '8000001', 'Li Wang', '1', 12.5, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000004', '1', 'P000000003', 0, 0, '000000', 'N', 'NS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                     eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000004', '1', '001', 'P000000003', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000005', '1', 'CHN001', 'P000000004', 0, '000000', 0, 'LIA01', '8000002', 'Great Wall Logistics Ltd', 'BRK001', 10, 'P', '2025-11-01T00:00:00.000', '2026-11-01T00:00:00.000', '2025-11-01T00:00:00.000', '2026-11-01T00:00:00.000', '2025-11-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '2', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000005', '1', 'P000000004', 0, 0, '000000', 'N', 'NS', 'LIA01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                     eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000005', '1', '001', 'P000000004', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000006', '1', 'CHN001', 'P000000004', 0, '000000', 1, 'LIA01', '8000002', 'Great Wall Logistics Ltd', 'BRK001', 10, 'P', '2025-11-01T00:00:00.000', '2026-11-01T00:00:00.000', '2026-05-01T00:00:00.000', '2026-11-01T00:00:00.000', '2025-11-01T00:00:00.000', 'XS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '2', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000006', '1', 'P000000004', 0, 1, '000000', 'X', 'XS', 'LIA01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                     eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000006', '1', '001', 'P000000004', 0, '000000', 1, 'X', 'BD');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000007', '1', 'CHN001', 'P000000005', 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-04-01T00:00:00.000', '2027-04-01T00:00:00.000', '2026-04-01T00:00:00.000', '2027-04-01T00:00:00.000', '2026-04-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', 'U', 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000007', '1', 'P000000005', 0, 0, '000000', 'N', 'NS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                     eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000007', '1', '001', 'P000000005', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000008', '1', 'CHN001', 'P000000006', 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-04-01T00:00:00.000', '2027-04-01T00:00:00.000', '2026-04-01T00:00:00.000', '2027-04-01T00:00:00.000', '2026-04-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', 'M', 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000008', '1', 'P000000006', 0, 0, '000000', 'N', 'NS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                     eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000008', '1', '001', 'P000000006', 0, '000000', 0, 'N', 'BD');

-- The master policy's WIP record: a master run copies it to each underlying policy's new WIP.
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000008', '1', 'CHN001', 'P000000006', 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-04-01T00:00:00.000', '2027-04-01T00:00:00.000', '2026-04-01T00:00:00.000', '2027-04-01T00:00:00.000', '2026-04-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', 'M', 'P', 'Y', NULL);

-- A new-business WIP saved once and left; resumed from the WIP selection.
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000010', '1', 'CHN001', NULL, 0, '000000', 0, 'LIA01', '8000001', 'Li Wang', '1', 12, 'P', '2026-09-01T00:00:00.000', '2027-09-01T00:00:00.000', '2026-09-01T00:00:00.000', '2027-09-01T00:00:00.000', '2026-09-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000010', '1', 0, 0, '000000', 'NS', 'LIA01');
INSERT INTO tpolstatw (wip_no, wip_iteration_no, trans_type_cd, pol_status_cd, status_dt, userid_cd)
VALUES ('W900000010', '1', 'NS', 'REFER', '2026-09-01T10:00:00.000', 'DEMO');

-- Mid-term WIPs as the policy selection leaves them: tied to their policy, not yet copied.
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, trans_type_cd)
VALUES ('001', 'W900000011', '1', 'P000000001', 0, 0, '000000', 'ES');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, trans_type_cd)
VALUES ('001', 'W900000012', '1', 'P000000002', 0, 0, '000000', 'RS');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, trans_type_cd)
VALUES ('001', 'W900000013', '1', 'P000000003', 0, 0, '000000', 'XS');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, trans_type_cd)
VALUES ('001', 'W900000014', '1', 'P000000004', 0, 0, '000000', 'IS');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no,
                      renewal_cert_no, trans_type_cd)
VALUES ('001', 'W900000015', '1', 'P000000005', 0, 0, '000000', 'ES');

-- The first policy's broker takes over as main producer at its next endorsement.
INSERT INTO tprodchg (policy_iss_off_cd, policy_no, certificate_no, producer_role_cd, change_fg, producer_cd,
                      change_text, producer_nm, comm_type_cd, comm_pct)
VALUES ('001', 'P000000001', 0, 'M', '1', 'BRK001', 'Producer change', 'Eastern Harbour Brokers Ltd', 'P', 12.5);
INSERT INTO tmasterpolw (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                         endorsement_no, master_policy_no, src_sys_id, userid_cd, master_pol_fg)
VALUES ('W900000007', '1', '001', 'P000000005', 0, '000000', 0, 'P000000006', 'CL', 'DEMO', 'Y');

-- An expired property policy of the demo's submission client, from the broker: named as the
-- prior policy of the new term, it offers its expiry date (11/15/2026) as the new inception.
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', NULL, NULL, 'CHN001', 'P000000009', 0, '000000', 0, 'PRP01', NULL, 'Yangtze River Shipping Co Ltd', 'BRK001', 10, 'P', '2025-11-15T00:00:00.000', '2026-11-15T00:00:00.000', '2025-11-15T00:00:00.000', '2026-11-15T00:00:00.000', '2025-11-15T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);

-- The policy selection's demo: a client (8000004) with 13 issued policies, one transaction of
-- every record type the list explains (N, R, E with and without changes, K, X with its reason,
-- C and P with the out-of-sequence reason "OS", L, I), a policy cancelled and one reinstated,
-- and WIPs in work for endorsement, renewal, quote and cancel-rewrite, one awaiting (status
-- ending in "W") and one deleted.

-- P000000601: new business (annual premium, first instalment paid, surveyed), an endorsement
-- with two changes, one without any and a one-time endorsement.
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900000601', '1', 'CHN001', 'P000000601', 0, '000000', 0, 'PRP01', '8000004', 'Great Ocean Shipping Co', '1', 15, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-601-0', '0', 'PD', 'SH', 'ANN', 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000601', '1', 'P000000601', 0, 0, '000000', 'N', 'NS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000601', '1', '001', 'P000000601', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, per_occ_limit_amt, premium_amt, endorse_premium_amt, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W900000601', '1', 0, 0, 0, 0, 'P', 'Policy', 5000000, 20000, 20000, '001', 'P000000601', 0, '000000', 0);
INSERT INTO tinstall (wip_no, wip_iteration_no, install_no, policy_iss_off_cd, install_opt_cd, install_dt, install_pct, install_amt, paid_status_txt)
VALUES ('W900000601', '1', 1, '001', 'A ', '2026-02-01T00:00:00.000', 100, 20000, 'PAID');
INSERT INTO tendtcnt (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, wip_no, wip_iteration_no, endt_count_txt)
VALUES ('001', 'P000000601', 0, '000000', 0, 'W900000601', '1', '0');
INSERT INTO tpsurvey (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, loc_no, survey_seq_no, survey_dt, surveyed_by)
VALUES ('001', 'P000000601', 0, '000000', 0, 1, 1, '2026-01-20T00:00:00.000', 'Li Ming'), ('001', 'P000000601', 0, '000000', 0, 2, 1, '2026-01-25T00:00:00.000', 'Li Ming');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900000602', '1', 'CHN001', 'P000000601', 0, '000000', 1, 'PRP01', '8000004', 'Great Ocean Shipping Co', '1', 15, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-05-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'ES', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-601-1', '0', 'PD', 'SH', NULL, 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000602', '1', 'P000000601', 0, 1, '000000', 'E', 'ES', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000602', '1', '001', 'P000000601', 0, '000000', 1, 'E', 'BD');
INSERT INTO tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, per_occ_limit_amt, premium_amt, endorse_premium_amt, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W900000602', '1', 0, 0, 0, 0, 'P', 'Policy', 5500000, 1500, 0, '001', 'P000000601', 0, '000000', 1);
INSERT INTO tendtcnt (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, wip_no, wip_iteration_no, endt_count_txt)
VALUES ('001', 'P000000601', 0, '000000', 1, 'W900000602', '1', '1');
INSERT INTO tendchg (wip_no, wip_iteration_no, change_seq_no, change_cd, change_desc, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W900000602', '1', 1, 'ADDR', 'Change of Address', '001', 'P000000601', 0, '000000', 1), ('W900000602', '1', 2, 'SI', 'Increase in Sum Insured', '001', 'P000000601', 0, '000000', 1);
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900000603', '1', 'CHN001', 'P000000601', 0, '000000', 2, 'PRP01', '8000004', 'Great Ocean Shipping Co', '1', 15, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-07-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'ES', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-601-2', '0', 'PD', 'SH', NULL, 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000603', '1', 'P000000601', 0, 2, '000000', 'E', 'ES', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000603', '1', '001', 'P000000601', 0, '000000', 2, 'E', 'BD');
INSERT INTO tendtcnt (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, wip_no, wip_iteration_no, endt_count_txt)
VALUES ('001', 'P000000601', 0, '000000', 2, 'W900000603', '1', '2');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900000604', '1', 'CHN001', 'P000000601', 0, '000000', 3, 'PRP01', '8000004', 'Great Ocean Shipping Co', '1', 15, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-08-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'ES', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-601-3', '0', 'PD', 'SH', NULL, 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000604', '1', 'P000000601', 0, 3, '000000', 'K', 'ES', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000604', '1', '001', 'P000000601', 0, '000000', 3, 'K', 'BD');
INSERT INTO tendtcnt (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, wip_no, wip_iteration_no, endt_count_txt)
VALUES ('001', 'P000000601', 0, '000000', 3, 'W900000604', '1', '3');
-- P000000602: a liability policy from the broker, cancelled for non-payment: the reinstatement
-- list finds it.
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900000605', '1', 'CHN001', 'P000000602', 0, '000000', 0, 'LIA01', '8000004', 'Great Ocean Shipping Co', 'BRK001', 15, 'P', '2026-01-01T00:00:00.000', '2027-01-01T00:00:00.000', '2026-01-01T00:00:00.000', '2027-01-01T00:00:00.000', '2026-01-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-602-0', '0', 'PD', 'BJ', 'SP', 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000605', '1', 'P000000602', 0, 0, '000000', 'N', 'NS', 'LIA01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000605', '1', '001', 'P000000602', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, per_occ_limit_amt, premium_amt, endorse_premium_amt, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W900000605', '1', 0, 0, 0, 0, 'P', 'Policy', 1000000, 8000, 8000, '001', 'P000000602', 0, '000000', 0);
INSERT INTO tinstall (wip_no, wip_iteration_no, install_no, policy_iss_off_cd, install_opt_cd, install_dt, install_pct, install_amt, paid_status_txt)
VALUES ('W900000605', '1', 1, '001', 'A ', '2026-01-01T00:00:00.000', 100, 8000, 'UNPAID');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900000606', '1', 'CHN001', 'P000000602', 0, '000000', 1, 'LIA01', '8000004', 'Great Ocean Shipping Co', 'BRK001', 15, 'P', '2026-01-01T00:00:00.000', '2027-01-01T00:00:00.000', '2026-04-01T00:00:00.000', '2027-01-01T00:00:00.000', '2026-01-01T00:00:00.000', 'XS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-602-1', '0', 'PD', 'BJ', NULL, 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000606', '1', 'P000000602', 0, 1, '000000', 'X', 'XS', 'LIA01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000606', '1', '001', 'P000000602', 0, '000000', 1, 'X', 'BD');
INSERT INTO tcancrsn (wip_no, wip_iteration_no, cancel_reason_cd, cancel_reason_desc, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W900000606', '1', 'NP', 'Non-payment of Premium', '001', 'P000000602', 0, '000000', 1);
-- P000000603: a term renewed once.
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900000607', '1', 'CHN001', 'P000000603', 0, '000000', 0, 'PRP01', '8000004', 'Great Ocean Shipping Co', '1', 15, 'P', '2025-03-01T00:00:00.000', '2026-03-01T00:00:00.000', '2025-03-01T00:00:00.000', '2026-03-01T00:00:00.000', '2025-03-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-603-0', '0', 'PD', 'SH', 'ANN', 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000607', '1', 'P000000603', 0, 0, '000000', 'N', 'NS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000607', '1', '001', 'P000000603', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, per_occ_limit_amt, premium_amt, endorse_premium_amt, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W900000607', '1', 0, 0, 0, 0, 'P', 'Policy', 2000000, 12000, 12000, '001', 'P000000603', 0, '000000', 0);
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900000608', '1', 'CHN001', 'P000000603', 0, '000001', 0, 'PRP01', '8000004', 'Great Ocean Shipping Co', '1', 15, 'P', '2026-03-01T00:00:00.000', '2027-03-01T00:00:00.000', '2026-03-01T00:00:00.000', '2027-03-01T00:00:00.000', '2026-03-01T00:00:00.000', 'RS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-603-0', '1', 'PD', 'SH', 'ANN', 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000608', '1', 'P000000603', 0, 0, '000001', 'R', 'RS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000608', '1', '001', 'P000000603', 0, '000001', 0, 'R', 'BD');
INSERT INTO tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, per_occ_limit_amt, premium_amt, endorse_premium_amt, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W900000608', '1', 0, 0, 0, 0, 'P', 'Policy', 2000000, 12600, 12600, '001', 'P000000603', 0, '000001', 0);
-- P000000604 and P000000605: cancel-rewrites, each out of sequence (reason "OS").
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900000609', '1', 'CHN001', 'P000000604', 0, '000000', 0, 'PRP01', '8000004', 'Great Ocean Shipping Co', '1', 15, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-604-0', '0', 'PD', 'SH', NULL, 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000609', '1', 'P000000604', 0, 0, '000000', 'N', 'NS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000609', '1', '001', 'P000000604', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900000610', '1', 'CHN001', 'P000000604', 0, '000000', 1, 'PRP01', '8000004', 'Great Ocean Shipping Co', '1', 15, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-03-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'CS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-604-1', '0', 'PD', 'SH', NULL, 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000610', '1', 'P000000604', 0, 1, '000000', 'C', 'CS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000610', '1', '001', 'P000000604', 0, '000000', 1, 'C', 'BD');
INSERT INTO tcancrsn (wip_no, wip_iteration_no, cancel_reason_cd, cancel_reason_desc, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W900000610', '1', 'OS', 'Out of Sequence', '001', 'P000000604', 0, '000000', 1);
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900000611', '1', 'CHN001', 'P000000605', 0, '000000', 0, 'PRP01', '8000004', 'Great Ocean Shipping Co', '1', 15, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-605-0', '0', 'PD', 'SH', NULL, 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000611', '1', 'P000000605', 0, 0, '000000', 'N', 'NS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000611', '1', '001', 'P000000605', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900000612', '1', 'CHN001', 'P000000605', 0, '000000', 1, 'PRP01', '8000004', 'Great Ocean Shipping Co', '1', 15, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-03-15T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'CS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-605-1', '0', 'PD', 'SH', NULL, 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000612', '1', 'P000000605', 0, 1, '000000', 'P', 'CS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000612', '1', '001', 'P000000605', 0, '000000', 1, 'P', 'BD');
INSERT INTO tcancrsn (wip_no, wip_iteration_no, cancel_reason_cd, cancel_reason_desc, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W900000612', '1', 'OS', 'Out of Sequence', '001', 'P000000605', 0, '000000', 1);
-- P000000606: lapsed. P000000607: cancelled and reinstated, so no longer cancelled.
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900000613', '1', 'CHN001', 'P000000606', 0, '000000', 0, 'PRP01', '8000004', 'Great Ocean Shipping Co', '1', 15, 'P', '2025-06-01T00:00:00.000', '2026-06-01T00:00:00.000', '2025-06-01T00:00:00.000', '2026-06-01T00:00:00.000', '2025-06-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-606-0', '0', 'PD', 'SH', NULL, 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000613', '1', 'P000000606', 0, 0, '000000', 'N', 'NS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000613', '1', '001', 'P000000606', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900000614', '1', 'CHN001', 'P000000606', 0, '000000', 1, 'PRP01', '8000004', 'Great Ocean Shipping Co', '1', 15, 'P', '2025-06-01T00:00:00.000', '2026-06-01T00:00:00.000', '2026-06-01T00:00:00.000', '2026-06-01T00:00:00.000', '2025-06-01T00:00:00.000', 'LS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-606-1', '0', 'PD', 'SH', NULL, 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000614', '1', 'P000000606', 0, 1, '000000', 'L', 'LS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000614', '1', '001', 'P000000606', 0, '000000', 1, 'L', 'BD');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900000615', '1', 'CHN001', 'P000000607', 0, '000000', 0, 'PRP01', '8000004', 'Great Ocean Shipping Co', '1', 15, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-607-0', '0', 'PD', 'SH', NULL, 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000615', '1', 'P000000607', 0, 0, '000000', 'N', 'NS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000615', '1', '001', 'P000000607', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900000616', '1', 'CHN001', 'P000000607', 0, '000000', 1, 'PRP01', '8000004', 'Great Ocean Shipping Co', '1', 15, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-04-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'XS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-607-1', '0', 'PD', 'SH', NULL, 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000616', '1', 'P000000607', 0, 1, '000000', 'X', 'XS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000616', '1', '001', 'P000000607', 0, '000000', 1, 'X', 'BD');
INSERT INTO tcancrsn (wip_no, wip_iteration_no, cancel_reason_cd, cancel_reason_desc, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W900000616', '1', 'IR', 'Insured''s Request', '001', 'P000000607', 0, '000000', 1);
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900000617', '1', 'CHN001', 'P000000607', 0, '000000', 2, 'PRP01', '8000004', 'Great Ocean Shipping Co', '1', 15, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-04-15T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'IS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-607-2', '0', 'PD', 'SH', NULL, 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000617', '1', 'P000000607', 0, 2, '000000', 'I', 'IS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000617', '1', '001', 'P000000607', 0, '000000', 2, 'I', 'BD');
-- P000000608 to P000000613: new business only.
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900000618', '1', 'CHN001', 'P000000608', 0, '000000', 0, 'PRP01', '8000004', 'Great Ocean Shipping Co', 'BRK001', 15, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-608-0', '0', 'PD', 'SH', 'ANN', 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000618', '1', 'P000000608', 0, 0, '000000', 'N', 'NS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000618', '1', '001', 'P000000608', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, per_occ_limit_amt, premium_amt, endorse_premium_amt, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W900000618', '1', 0, 0, 0, 0, 'P', 'Policy', 1000000, 5108, 5108, '001', 'P000000608', 0, '000000', 0);
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900000619', '1', 'CHN001', 'P000000609', 0, '000000', 0, 'LIA01', '8000004', 'Great Ocean Shipping Co', '1', 15, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-609-0', '0', 'PD', 'SH', 'ANN', 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000619', '1', 'P000000609', 0, 0, '000000', 'N', 'NS', 'LIA01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000619', '1', '001', 'P000000609', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, per_occ_limit_amt, premium_amt, endorse_premium_amt, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W900000619', '1', 0, 0, 0, 0, 'P', 'Policy', 1000000, 5109, 5109, '001', 'P000000609', 0, '000000', 0);
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900000620', '1', 'CHN001', 'P000000610', 0, '000000', 0, 'PRP01', '8000004', 'Great Ocean Shipping Co', '1', 15, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-610-0', '0', 'PD', 'SH', 'ANN', 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000620', '1', 'P000000610', 0, 0, '000000', 'N', 'NS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000620', '1', '001', 'P000000610', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, per_occ_limit_amt, premium_amt, endorse_premium_amt, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W900000620', '1', 0, 0, 0, 0, 'P', 'Policy', 1000000, 5110, 5110, '001', 'P000000610', 0, '000000', 0);
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900000621', '1', 'CHN001', 'P000000611', 0, '000000', 0, 'LIA01', '8000004', 'Great Ocean Shipping Co', 'BRK001', 15, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-611-0', '0', 'PD', 'SH', 'ANN', 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000621', '1', 'P000000611', 0, 0, '000000', 'N', 'NS', 'LIA01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000621', '1', '001', 'P000000611', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, per_occ_limit_amt, premium_amt, endorse_premium_amt, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W900000621', '1', 0, 0, 0, 0, 'P', 'Policy', 1000000, 5111, 5111, '001', 'P000000611', 0, '000000', 0);
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900000622', '1', 'CHN001', 'P000000612', 0, '000000', 0, 'PRP01', '8000004', 'Great Ocean Shipping Co', '1', 15, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-612-0', '0', 'PD', 'SH', 'ANN', 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000622', '1', 'P000000612', 0, 0, '000000', 'N', 'NS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000622', '1', '001', 'P000000612', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, per_occ_limit_amt, premium_amt, endorse_premium_amt, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W900000622', '1', 0, 0, 0, 0, 'P', 'Policy', 1000000, 5112, 5112, '001', 'P000000612', 0, '000000', 0);
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, userid_cd, submission_no, times_renewed, sub_branch_cd, issue_sub_office_cd, premium_type_cd, doc_insured_name)
VALUES ('001', 'W900000623', '1', 'CHN001', 'P000000613', 0, '000000', 0, 'LIA01', '8000004', 'Great Ocean Shipping Co', '1', 15, 'P', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-02-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'DEMO', 'SUB-613-0', '0', 'PD', 'SH', 'ANN', 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000623', '1', 'P000000613', 0, 0, '000000', 'N', 'NS', 'LIA01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W900000623', '1', '001', 'P000000613', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, per_occ_limit_amt, premium_amt, endorse_premium_amt, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W900000623', '1', 0, 0, 0, 0, 'P', 'Policy', 1000000, 5113, 5113, '001', 'P000000613', 0, '000000', 0);
-- WIPs in work on the client's policies: endorsement, renewal, quote, cancel-rewrite, a new
-- business awaiting a referral (status ending in "W") and one deleted.
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, inception_dt, expiry_dt, endors_eff_dt, trans_type_cd, currency_cd, issue_office_cd, product_eff_dt, userid_cd, wip_status_cd, times_renewed, sub_branch_cd, issue_sub_office_cd, doc_insured_name)
VALUES ('001', 'W900000650', '1', 'CHN001', 'P000000608', 0, '000000', 1, 'PRP01', '8000004', 'Great Ocean Shipping Co', '1', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-09-01T00:00:00.000', 'ES', 'CNY', '001', '2020-01-01T00:00:00.000', 'DEMO', 'IP', '0', 'PD', 'SH', 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000650', '1', 'P000000608', 0, 1, '000000', 'E', 'ES', 'PRP01', NULL);
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, inception_dt, expiry_dt, endors_eff_dt, trans_type_cd, currency_cd, issue_office_cd, product_eff_dt, userid_cd, wip_status_cd, times_renewed, sub_branch_cd, issue_sub_office_cd, doc_insured_name)
VALUES ('001', 'W900000651', '1', 'CHN001', 'P000000609', 0, '000001', 0, 'LIA01', '8000004', 'Great Ocean Shipping Co', 'BRK001', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-09-01T00:00:00.000', 'RS', 'CNY', '001', '2020-01-01T00:00:00.000', 'DEMO', 'IP', '1', 'PD', 'SH', 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000651', '1', 'P000000609', 0, 0, '000001', 'R', 'RS', 'LIA01', NULL);
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, inception_dt, expiry_dt, endors_eff_dt, trans_type_cd, currency_cd, issue_office_cd, product_eff_dt, userid_cd, wip_status_cd, times_renewed, sub_branch_cd, issue_sub_office_cd, doc_insured_name)
VALUES ('001', 'W900000652', '1', 'CHN001', NULL, 0, '000000', 0, 'PRP01', '8000004', 'Great Ocean Shipping Co', '1', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-09-01T00:00:00.000', 'QS', 'CNY', '001', '2020-01-01T00:00:00.000', 'DEMO', 'QT', '0', 'PD', 'SH', 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000652', '1', NULL, 0, 0, '000000', 'Q', 'QS', 'PRP01', 'QS');
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, inception_dt, expiry_dt, endors_eff_dt, trans_type_cd, currency_cd, issue_office_cd, product_eff_dt, userid_cd, wip_status_cd, times_renewed, sub_branch_cd, issue_sub_office_cd, doc_insured_name)
VALUES ('001', 'W900000653', '1', 'CHN001', 'P000000610', 0, '000000', 1, 'PRP01', '8000004', 'Great Ocean Shipping Co', '1', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-09-01T00:00:00.000', 'CS', 'CNY', '001', '2020-01-01T00:00:00.000', 'DEMO', 'IP', '0', 'PD', 'SH', 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000653', '1', 'P000000610', 0, 1, '000000', 'C', 'CS', 'PRP01', NULL);
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, inception_dt, expiry_dt, endors_eff_dt, trans_type_cd, currency_cd, issue_office_cd, product_eff_dt, userid_cd, wip_status_cd, times_renewed, sub_branch_cd, issue_sub_office_cd, doc_insured_name)
VALUES ('001', 'W900000654', '1', 'CHN001', NULL, 0, '000000', 0, 'PRP01', '8000004', 'Great Ocean Shipping Co', '1', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-09-01T00:00:00.000', 'NS', 'CNY', '001', '2020-01-01T00:00:00.000', 'DEMO', 'RFW', '0', 'PD', 'SH', 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000654', '1', NULL, 0, 0, '000000', 'N', 'NS', 'PRP01', NULL);
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, inception_dt, expiry_dt, endors_eff_dt, trans_type_cd, currency_cd, issue_office_cd, product_eff_dt, userid_cd, wip_status_cd, times_renewed, sub_branch_cd, issue_sub_office_cd, doc_insured_name)
VALUES ('001', 'W900000656', '1', 'CHN001', 'P000000612', 0, '000000', 1, 'PRP01', '8000004', 'Great Ocean Shipping Co', '1', '2026-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2026-09-01T00:00:00.000', 'ES', 'CNY', '001', '2020-01-01T00:00:00.000', 'DEMO', 'IP', '0', 'PD', 'SH', 'Great Ocean Shipping Co');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W900000656', '1', 'P000000612', 0, 1, '000000', 'E', 'ES', 'PRP01', 'EX');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, per_occ_limit_amt, premium_amt)
VALUES ('W900000650', '1', 0, 0, 0, 0, 'P', 'Policy', 2500000, 6000);
INSERT INTO tinstallw (wip_no, wip_iteration_no, install_no, policy_iss_off_cd, install_opt_cd, install_amt, paid_status_txt)
VALUES ('W900000650', '1', 1, '001', 'A ', 6000, 'UNPAID');
INSERT INTO tpsurveyw (wip_no, wip_iteration_no, loc_no, survey_seq_no, survey_dt, surveyed_by)
VALUES ('W900000650', '1', 1, 1, '2026-08-20T00:00:00.000', 'Li Ming');
